#!/usr/bin/env python3
"""Rough estimate of the first hour of an automatic player, from the same formulas as the tables.

python3 assets/tools/balance_estimate.py [minutes]

A minute-by-minute model, not a simulation of the fight: the hero fights the monster mix of the
hunting scene it is in, kills at the pace its plain attack allows (skills, minion and upgrades are
left out, so real play is faster), and moves on to the next scene once its open level is reached.
It prints the level reached over time and, per scene, the numbers BALANCE.md reasons with.
"""

import math
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
import gen_content as g  # noqa: E402

ATTACK_PERIOD = 0.75  # s per plain blow: 0.5 s animation + half the 0.5 s decision period
WALK_PER_KILL = 3.0   # s of walking to the next monster
ENGAGED = 2.0         # monsters hitting the hero at once, on average


def prop(pairs, pid):
    return dict(pairs).get(pid, 0)


def monster_stats(row):
    (mid, _name, _model, level, life_k, attack_k, _bullet, _mv, attack_iv, *_rest, elite) = row
    life = g.monster_life(level) * life_k
    attack = g.monster_attack(level) * attack_k
    defense = 1 + 0.04 * (level - 1)
    exp = g.monster_exp(level) * (3 if elite else 1)
    gold = (3 + level) * (3 if elite else 1)
    return dict(id=mid, level=level, life=life, dps=attack / attack_iv, defense=defense, exp=exp, gold=gold,
                dodge=95 + 2 * level, accuracy=90 + 2 * level, crit_res=100 + level)


def scene_mix(scene):
    """Monster kinds of a hunting scene with their weights (the densities of its map)."""
    counts = {1: {1001: 6, 1002: 4, 1003: 4, 1004: 1}, 2: {2001: 5, 2002: 5, 2003: 4, 2004: 1},
              3: {3001: 5, 3002: 4, 3003: 4, 3004: 1}, 4: {4001: 4, 4002: 5, 4003: 4, 4004: 1}}[scene]
    rows = {m[0]: m for m in g.MONSTERS}
    return [(monster_stats(rows[mid]), n) for mid, n in counts.items()]


def fight(level, scene):
    hero = dict(g.hero_props(level))
    kill_time = exp = gold = incoming = 0.0
    total = 0
    for m, n in scene_mix(scene):
        hit = min(1.0, hero[90] / m["dodge"])
        crit = max(0.0, min(1.0, hero[110] / m["crit_res"] - 1))
        blow = hero[50] * hero[60] / max(m["defense"], 1) * (1 + crit) * hit
        kill_time += n * (math.ceil(m["life"] / blow) * ATTACK_PERIOD + WALK_PER_KILL)
        exp += n * m["exp"]
        gold += n * m["gold"]
        incoming += n * m["dps"] * min(1.0, m["accuracy"] / hero[100]) / max(hero[70], 1)
        total += n
    kill_time /= total
    # Damage taken while fighting, against regeneration (10 s ticks of LifeRecovery × MaxLife).
    taken = incoming / total * ENGAGED - hero[140] * hero[10] / 10
    return dict(kills_per_min=60 / kill_time, exp=exp / total, gold=gold / total, kill_time=kill_time,
                life_lasts=(hero[10] / taken) if taken > 0 else float("inf"))


def main():
    minutes = int(sys.argv[1]) if len(sys.argv) > 1 else 60
    open_levels = {s[0]: s[2] for s in g.SCENES}
    level, exp, scene, gold, kills = 1, 0.0, 1, 0.0, 0.0
    print("minute level scene kills/min exp/kill  gold  life lasts (s, without potions)")
    for minute in range(1, minutes + 1):
        if scene < 4 and level >= open_levels[scene + 1]:
            scene += 1
        f = fight(level, scene)
        kills += f["kills_per_min"]
        exp += f["kills_per_min"] * f["exp"]
        gold += f["kills_per_min"] * f["gold"]
        while level < g.MAX_LEVEL and exp >= g.next_level_exp(level):
            exp -= g.next_level_exp(level)
            level += 1
        if minute % 5 == 0 or minute == 1:
            print(f"{minute:6} {level:5} {scene:5} {f['kills_per_min']:9.1f} {f['exp']:8.1f} {gold:5.0f} "
                  f"{f['life_lasts']:8.0f}")
    print(f"kills in {minutes} min: {kills:.0f}; stamina spent about {kills * (1 - 0.25 * 2):.0f} "
          f"of the new player's 800 (a kill costs 1, a quarter of kills give 2 back)")


if __name__ == "__main__":
    main()
