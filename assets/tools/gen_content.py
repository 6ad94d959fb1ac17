#!/usr/bin/env python3
"""Writes the game's table documents from the formulas below.

Run from anywhere: python3 assets/tools/gen_content.py
It rewrites assets/Resources/Document/txt/*.txt and
assets/Resources/Package_p/Document/txt/PackageLocalization.txt. The documents are committed; edit
the numbers here and run the script again rather than editing the documents by hand.

Every document starts with a column-name row whose key cell is empty: the loader skips rows with an
empty key, so the row only helps people and tools read the columns.
See assets/BALANCE.md for the reasoning behind the curves.
"""

import glob
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC_DIR = os.path.join(ROOT, "Resources", "Document", "txt")
PACKAGE_DIR = os.path.join(ROOT, "Resources", "Package_p", "Document", "txt")
# Interface texts, one file per screen so that screens are written side by side:
# texts/game/*.tsv go into Localization, texts/package/*.tsv into PackageLocalization.
TEXTS_DIR = os.path.join(ROOT, "tools", "texts")


def num(value):
    """Number text as the tables read it: integers without a point, floats with at most 4 decimals."""
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, int):
        return str(value)
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def cells(*values):
    return [v if isinstance(v, str) else num(v) for v in values]


def write(folder, name, header, rows):
    os.makedirs(folder, exist_ok=True)
    lines = [json.dumps([""] + header[1:], ensure_ascii=False)]
    seen = set()
    for row in rows:
        assert len(row) == len(header), (name, row)
        assert row[0] not in seen, (name, row[0])
        seen.add(row[0])
        lines.append(json.dumps(row, ensure_ascii=False))
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def screen_texts(kind):
    """Rows of texts/<kind>/*.tsv: "Id<TAB>Chinese text" per line; blank lines and # comments skipped."""
    rows = []
    for path in sorted(glob.glob(os.path.join(TEXTS_DIR, kind, "*.tsv"))):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                key, tab, text = line.partition("\t")
                if not tab or not key or not text:
                    raise SystemExit(f"{path}:{number}: expected 'Id<TAB>text', got {line!r}")
                rows.append((key, text.replace("\\n", "\n")))
    return rows


def props(pairs):
    """Property id/value pairs at vertical bars."""
    return "|".join(f"{pid},{num(v)}" for pid, v in pairs)


def items(entries):
    """Type-item list: type,id,count groups at vertical bars."""
    return "|".join(f"{t},{i},{c}" for t, i, c in entries)


def randoms(entries):
    return "|".join(f"{num(p)},{t},{i},{c}" for p, t, i, c in entries)


# Item ids and types (GameDefine and ItemTable constants).
GOLD, DIAMOND, EXP, STAMINA = 0, 1, 2, 3
NORMAL, EQUIPMENT, POTION, GIFT, OPTIONAL_GIFT = 0, 1, 2, 100, 101
BONE, CRYSTAL, PAGE = 200, 201, 202  # loot materials: sold, spent on upgrades and skill levels

# ---------------------------------------------------------------------------------------------
# Hero and level curve
# ---------------------------------------------------------------------------------------------
MAX_LEVEL = 60


def next_level_exp(level):
    # Above level 35 each level asks a little more again, so the last hunting grounds keep a player
    # busy for hours instead of minutes.
    steep = 1 + 0.09 * max(0, level - 35)
    return round((30 * level * level + 90 * level + 30) * steep)


def hero_props(level):
    n = level - 1
    return [(10, 300 + 45 * n), (30, 100 + 8 * n), (50, 20 + 4 * n), (60, 1 + 0.01 * n),
            (70, 1 + 0.04 * n), (90, 100 + 2 * level), (100, 100 + 2 * level), (110, 115 + level),
            (120, 100 + level), (140, 0.1), (150, 0.08)]


def player_rows():
    rows = []
    for level in range(1, MAX_LEVEL + 1):
        exp = next_level_exp(level) if level < MAX_LEVEL else 0
        tili = items([(NORMAL, STAMINA, 40 + 2 * level)])
        diamond = items([(NORMAL, DIAMOND, 5 + level // 5)])
        daily = items([(NORMAL, GOLD, 100 * level), (NORMAL, STAMINA, 30)])
        rows.append(cells(level, exp, props(hero_props(level)), tili, diamond, daily))
    return rows


# ---------------------------------------------------------------------------------------------
# Monsters: 16 kinds in 4 bands, one band per hunting scene
# ---------------------------------------------------------------------------------------------
# id, name, model, level, kind multipliers (life, attack), ranged bullet (-1 melee), move interval,
# attack interval, creature type, element, sounds (attack, hit, die), elite
MONSTERS = [
    (1001, "绿史莱姆", 51001, 1, 1.0, 0.8, -1, 1.0, 1.6, 3, 0, "Attack_Slime", "Hit_Slime", "Die_Slime", False),
    (1002, "灰狼", 51002, 3, 0.9, 1.0, -1, 0.5, 1.4, 0, 0, "Attack_Claw", "Hit_Flesh", "Die_Beast", False),
    (1003, "哥布林投石手", 51003, 4, 0.8, 1.0, 210, 0.8, 1.8, 2, 0, "Fire_Stone", "Hit_Flesh", "Die_Goblin", False),
    (1004, "狼王", 51004, 6, 3.0, 1.5, -1, 0.5, 1.4, 0, 0, "Attack_Claw", "Hit_Flesh", "Die_Beast", True),
    (2001, "骷髅兵", 51005, 7, 1.0, 1.0, -1, 0.8, 1.5, 1, 2, "Attack_Blade", "Hit_Bone", "Die_Bone", False),
    (2002, "吸血蝙蝠", 51006, 8, 0.7, 0.9, -1, 0.5, 1.2, 0, 2, "Attack_Bite", "Hit_Flesh", "Die_Beast", False),
    (2003, "腐化树精", 51007, 10, 1.3, 1.0, 211, 1.0, 2.0, 3, 1, "Fire_Thorn", "Hit_Wood", "Die_Wood", False),
    (2004, "蜘蛛女王", 51008, 12, 3.0, 1.5, -1, 0.6, 1.4, 0, 2, "Attack_Bite", "Hit_Flesh", "Die_Beast", True),
    (3001, "沙漠毒蝎", 51009, 16, 1.0, 1.0, -1, 0.6, 1.4, 0, 0, "Attack_Claw", "Hit_Shell", "Die_Beast", False),
    (3002, "古墓木乃伊", 51010, 18, 1.3, 1.0, -1, 1.0, 1.6, 1, 2, "Attack_Blade", "Hit_Cloth", "Die_Bone", False),
    (3003, "火焰术士", 51011, 20, 0.8, 1.2, 212, 0.8, 2.0, 2, 1, "Fire_Fireball", "Hit_Flesh", "Die_Goblin", False),
    (3004, "巨型沙虫", 51012, 23, 3.0, 1.5, -1, 0.8, 1.6, 0, 0, "Attack_Bite", "Hit_Shell", "Die_Beast", True),
    (4001, "熔岩巨人", 51013, 27, 1.5, 1.1, -1, 1.0, 1.8, 3, 1, "Attack_Smash", "Hit_Rock", "Die_Rock", False),
    (4002, "地狱犬", 51014, 29, 0.9, 1.0, -1, 0.5, 1.2, 4, 2, "Attack_Bite", "Hit_Flesh", "Die_Beast", False),
    (4003, "冰霜巫妖", 51015, 32, 0.9, 1.3, 213, 0.8, 2.0, 1, 3, "Fire_Ice", "Hit_Bone", "Die_Bone", False),
    (4004, "炎魔领主", 51016, 38, 5.0, 1.8, -1, 0.8, 1.6, 4, 1, "Attack_Smash", "Hit_Rock", "Die_Rock", True),
    (5001, "雪原狼", 51017, 40, 1.0, 1.0, -1, 0.5, 1.3, 0, 3, "Attack_Claw", "Hit_Flesh", "Die_Beast", False),
    (5002, "冰霜傀儡", 51018, 42, 1.5, 1.1, -1, 1.0, 1.8, 3, 3, "Attack_Smash", "Hit_Rock", "Die_Rock", False),
    (5003, "寒冰射手", 51019, 45, 0.8, 1.2, 213, 0.8, 2.0, 1, 3, "Fire_Ice", "Hit_Bone", "Die_Bone", False),
    (5004, "雪原巨魔", 51020, 48, 3.5, 1.6, -1, 0.8, 1.6, 0, 3, "Attack_Smash", "Hit_Flesh", "Die_Beast", True),
    (6001, "虚空幽魂", 51021, 50, 0.9, 1.1, -1, 0.5, 1.2, 1, 2, "Attack_Bite", "Hit_Cloth", "Die_Bone", False),
    (6002, "暗影骑士", 51022, 53, 1.4, 1.1, -1, 0.8, 1.5, 1, 2, "Attack_Blade", "Hit_Bone", "Die_Bone", False),
    (6003, "虚空法师", 51023, 56, 0.8, 1.3, 212, 0.8, 2.0, 2, 2, "Fire_Fireball", "Hit_Flesh", "Die_Goblin", False),
    # The last boss of the game: met at the top level, in the inner hall of the void temple.
    (6004, "虚空之王", 51024, 60, 8.0, 2.0, -1, 0.8, 1.5, 4, 2, "Attack_Smash", "Hit_Rock", "Die_Rock", True),
]


SHARP_SENSES = {2002, 4003}  # bats and liches: perception 1 sees through a hide of level 1


def band_of(monster_id):
    return monster_id // 1000  # 1 … 6, also the hunting scene id


def monster_life(level):
    """About four plain hero blows at the level the monster is met at."""
    attack = 20 + 4 * (level - 1)
    return 4 * attack * (1 + 0.04 * (level - 1))


def monster_attack(level):
    """Three monsters of this level take about 25 s to beat an unhelped hero of the same level."""
    return (300 + 45 * (level - 1)) / 50


def monster_exp(level):
    return round(10 + 6 * level + 0.2 * level * level)


def monster_rows():
    rows = []
    for (mid, name, model, level, life_k, attack_k, bullet, move_iv, attack_iv, creature, element,
         attack_snd, hit_snd, die_snd, elite) in MONSTERS:
        band = band_of(mid)
        ranged = bullet >= 0
        pairs = [(10, round(monster_life(level) * life_k)), (50, round(monster_attack(level) * attack_k, 1)),
                 (60, 1), (70, round(1 + 0.04 * (level - 1), 2)), (90, 90 + 2 * level),
                 (100, 95 + 2 * level), (110, (120 if elite else 100) + level), (120, 100 + level),
                 (140, 0.02)]
        exp = monster_exp(level) * (3 if elite else 1)
        gold = (3 + level) * (3 if elite else 1)
        fixed = items([(NORMAL, EXP, exp), (NORMAL, GOLD, gold)])
        # Stamina: a kill costs 1 (an elite 2) and gives back 0.9 on average, so a player who hunts
        # steadily runs short only slowly and tops up with the store's stamina or a video.
        drops = [(0.45, NORMAL, STAMINA, 2), (0.3, NORMAL, BONE, 1), (0.08, POTION, 100 + min(band - 1, 2), 1),
                 (0.05, POTION, 110 + min(band - 1, 2), 1), (0.03 * band, NORMAL, PAGE, 1)]
        if band >= 2:
            drops.append((0.1, NORMAL, CRYSTAL, 1))
        if elite:
            drops += [(0.5, NORMAL, DIAMOND, 2 * band), (0.15, EQUIPMENT, 299 + band, 1)]
        kill_cost = 2 if elite else 1
        perception = 1 if mid in SHARP_SENSES else 0
        rows.append(cells(mid, name, model, level, perception, move_iv, attack_iv, 4 if ranged else 1,
                          7 if elite else 6, 10, creature, element, props(pairs), bullet, fixed,
                          randoms(drops), kill_cost, "", attack_snd, hit_snd, die_snd))
    return rows


# ---------------------------------------------------------------------------------------------
# Minion, guards, characters
# ---------------------------------------------------------------------------------------------
MINION_KIND = 1000  # 骷髅战士, summoned by skill 6000; row = kind + level (0 … 100)


def minion_rows():
    rows = []
    for level in range(0, 101):
        lv = max(level, 1)
        pairs = [(10, round(monster_life(lv) * 1.6)), (50, round(monster_attack(lv) * 1.4, 1)), (60, 1),
                 (70, round(1 + 0.04 * (lv - 1), 2)), (90, 100 + 2 * lv), (100, 95 + 2 * lv),
                 (110, 100 + lv), (120, 100 + lv), (140, 0.05)]
        rows.append(cells(MINION_KIND + level, "骷髅战士", 52001, 0, 0.5, 1.4, 1, 8, 10, 12, 1, 2,
                          props(pairs), -1, ""))
    return rows


GUARDS = [  # id, name, model, level, attack interval, attack distance, view distance, bullet
    (1, "城镇卫兵", 53001, 40, 1.2, 4, 5, 214),
    (2, "卫兵队长", 53002, 60, 1.0, 5, 6, 214),
]


def guard_rows():
    rows = []
    for gid, name, model, level, attack_iv, attack_dist, view, bullet in GUARDS:
        pairs = [(10, 99999), (50, 40 + 5 * level), (60, 1), (70, 10), (90, 999), (110, 100), (120, 100)]
        rows.append(cells(gid, name, model, level, 0, attack_iv, attack_dist, view, 2, 0, props(pairs), bullet))
    return rows


NPCS = [(100, "传送师莉娅", 54001), (101, "村长老贝", 54002), (102, "药剂师米拉", 54003), (103, "铁匠格朗", 54004)]

# ---------------------------------------------------------------------------------------------
# Skills, triggers, buffs
# ---------------------------------------------------------------------------------------------
SKILL_LEVELS = 10  # rows level 0 … 9 for every hero skill

ENEMY_SINGLE = {"targetCamp": 1}
SELF_SINGLE = {"targetCamp": 0}


def area(camp, target_type, size, count=-1):
    return {"targetCamp": camp, "targetType": target_type, "origin": 1, "width": size, "height": size,
            "count": count}


def compact(obj):
    return json.dumps(obj, ensure_ascii=False, separators=(",", ":"))


def skill_cost(tier, level):
    """Price of going from level to level + 1: gold, and skill pages from level 4 on."""
    cost = [(NORMAL, GOLD, 80 * tier * (level + 1) + 20 * tier * level * level)]
    if level >= 4:
        cost.append((NORMAL, PAGE, level - 3))
    return cost


def skill_rows():
    # Shooting skills that the automatic fight casts (4000, 11000, 13000), the summon (6000) and the
    # shield (10000) keep short cooldowns: the automatic fight does not wait for a cooldown to end
    # before it starts a cast, and a cast during a cooldown spends the magic for nothing.
    skills = []

    def add(base, name, skill_type, use_type, element, cost_fn, life, cooldown, avoidable, crit, directivity,
            bullet, prop_fn, class_type, target_type, target, content_fn, trigger, cast_effect, cast_sound,
            burst_effect, burst_style, open_level, tier, description):
        for level in range(SKILL_LEVELS):
            last = level == SKILL_LEVELS - 1
            content = content_fn(level)
            skills.append(cells(
                base + level, name, skill_type, use_type, element, cost_fn(level), life, cooldown, avoidable,
                crit, directivity, bullet, prop_fn(level), class_type, target_type,
                compact(target) if target is not None else "", compact(content) if content else "", trigger,
                cast_effect, cast_sound, burst_effect, burst_style, open_level, base,
                "" if last else items(skill_cost(tier, level)), description,
                f"Icon/Skill/png/{base}"))

    def damage(base_rate, step):
        return lambda lv: props([(51, -(base_rate + step * lv)), (61, 1)])

    def buff_content(buff_base):
        return lambda lv: {"buffInfoList": [{"p": 1, "id": buff_base + lv}]}

    none = lambda lv: None  # noqa: E731
    no_props = lambda lv: ""  # noqa: E731

    add(4000, "雷电术", 0, 110, 3, lambda lv: 8 + lv, 0, 0.5, True, 1, 1, 201, damage(1.6, 0.12), 0, 0,
        ENEMY_SINGLE, none, "", "", "Cast_Lightning", "401", 0, 2, 1,
        "召唤雷电劈向目标，造成攻击力160%起的伤害，每级提升12%。")
    add(3000, "腐蚀术", 0, 120, 2, lambda lv: 12 + lv, 0, 4, True, 0, 1, 202, damage(0.5, 0.05), 0, 0,
        ENEMY_SINGLE, buff_content(300), "", "409", "Cast_Poison", "", 0, 3, 1,
        "向目标投出毒球，使其中毒6秒，每秒失去最大生命的3%起，期间无法恢复生命。")
    add(6000, "召唤骷髅", 0, 130, 2, lambda lv: 30, 0, 1, False, 0, 0, -1, no_props, 1, 0, SELF_SINGLE,
        lambda lv: {"minionEntryId": MINION_KIND + 2 * lv}, "", "408", "Cast_Summon", "", 0, 5, 2,
        "召唤一名骷髅战士为你作战，骷髅的等级随你的等级和技能等级成长；已有骷髅时将其召回身边。")
    add(10000, "魔法盾", 0, 150, 1, lambda lv: 25, 0, 1, False, 0, 0, -1, no_props, 0, 0, SELF_SINGLE,
        buff_content(700), "", "409", "Cast_Shield", "", 0, 8, 2,
        "为自己套上持续30秒的魔法护盾，吸收60%的伤害，护盾值为攻击力的300%起，每级提升40%。")
    add(11000, "爆裂火焰", 0, 220, 1, lambda lv: 18 + lv, 0, 0.5, True, 1, 0, -1, damage(1.3, 0.1), 0, 2,
        area(1, 1, 3), none, "", "409", "Cast_Flame", "402", 0, 12, 3,
        "在目标周围3×3范围内引爆火焰，对范围内所有敌人造成攻击力130%起的伤害。")
    add(13000, "流星火雨", 0, 220, 1, lambda lv: 35 + 2 * lv, 0, 0.5, True, 1, 1, 203, damage(1.8, 0.12), 0, 2,
        area(1, 0, 7, 8), none, "", "409", "Cast_Meteor", "", 0, 20, 4,
        "召唤流星砸向身边7×7范围内至多8名敌人，每颗流星造成攻击力180%起的伤害。")
    add(7000, "治愈术", 0, 100, 3, lambda lv: 20, 0, 6, False, 0, 0, -1,
        lambda lv: props([(22, 0.25 + 0.02 * lv)]), 4, 0, SELF_SINGLE, none, "", "409", "Cast_Heal", "407", 0,
        10, 2, "恢复自己（或受伤的骷髅）最大生命的25%起，每级提升2%。")
    add(9000, "震荡波", 0, 200, 0, lambda lv: 15, 0, 5, True, 0, 0, -1, damage(0.3, 0.05), 2, 2,
        area(1, 0, 3), lambda lv: {"levelLimit": -5, "buffInfoList": [{"p": 1, "id": 900 + lv}]}, "", "409",
        "Cast_Repel", "416", 0, 14, 2, "震退身边的敌人3格起，对等级比你高5级以内的敌人有效。")
    add(8000, "隐身术", 0, 140, 2, lambda lv: 15, 0, 12, False, 0, 0, -1, no_props, 0, 0, SELF_SINGLE,
        buff_content(800), "", "415", "Cast_Hide", "", 0, 16, 2, "隐去身形，怪物将失去你的踪迹，移动后现身。")
    add(12000, "审判", 0, 110, 3, lambda lv: 40, 0, 20, True, 0, 0, -1, no_props, 3, 0, ENEMY_SINGLE,
        lambda lv: {"levelLimit": 5, "rate": round(0.2 + 0.03 * lv, 2)}, "", "409", "Cast_Judge", "417", 0,
        25, 4, "以20%起的几率直接消灭目标；对高出你5级以上的目标无效。")
    # Passive skills (Type 1): bonuses by property id (flat numbers, see the skill descriptions).
    add(20000, "坚韧体魄", 1, 0, 0, lambda lv: 0, -1, 0, False, 0, 0, -1,
        lambda lv: props([(10, 40 + 30 * lv), (70, round(0.05 + 0.03 * lv, 2))]), 0, 0, None, none, "", "", "",
        "", 0, 4, 2, "被动：永久提升最大生命40点起与防御0.05起。")
    add(21000, "嗜血狂怒", 1, 0, 0, lambda lv: 0, 10, 30, False, 0, 0, -1,
        lambda lv: props([(130, round(0.12 + 0.02 * lv, 2))]), 0, 0, None, none, "2100", "", "", "", 0, 9, 3,
        "被动：生命低于30%时受到攻击，获得12%起的吸血效果。")
    add(22000, "闪避本能", 1, 0, 0, lambda lv: 0, 5, 15, False, 0, 0, -1,
        lambda lv: props([(100, 20 + 4 * lv)]), 0, 0, None, none, "2200|2201", "", "", "", 0, 15, 3,
        "被动：受到攻击或技能时有20%的几率激发，闪避提升20点起。")
    return skills


SKILL_TRIGGERS = [  # id, event type, condition type, parameter
    (2100, 2, 2, "0.3"),   # BeforeUnderAttack with own life at or below 30 %
    (2200, 2, 0, "0.2"),   # BeforeUnderAttack, chance 20 %
    (2201, 12, 0, "0.2"),  # BeforeUnderSkill, chance 20 %
]


def buff_rows():
    rows = []
    for lv in range(SKILL_LEVELS):
        poison = {"propertyPairList": [{"id": 22, "value": -round(0.03 + 0.004 * lv, 4)}]}
        rows.append(cells(300 + lv, "中毒", 1, 1, 0, 1, 10, 2, compact(poison), 6, 1, "405", "404",
                          "Hit_Poison", "Buff300", "每秒失去最大生命的一部分，无法恢复生命。"))
    for lv in range(SKILL_LEVELS):
        shield = {"rate": 0.6, "shieldPercent": round(3.0 + 0.4 * lv, 2)}
        rows.append(cells(700 + lv, "魔法盾", 0, 2, 1, 1, 20, 2, compact(shield), 30, -1, "406", "", "",
                          "Buff700", "吸收60%的伤害，直到护盾耗尽。"))
    for lv in range(SKILL_LEVELS):
        rows.append(cells(800 + lv, "隐身", 0, 3, 1, 1, 15, 2, "1", 8 + lv, -1, "415", "", "", "Buff800",
                          "怪物看不见你，移动后现身。"))
    for lv in range(SKILL_LEVELS):
        rows.append(cells(900 + lv, "击退", 1, 4, 1, 1, 5, 0, str(3 + lv // 3), 0, -1, "", "", "", "Buff900",
                          "被震退数格。"))
    return rows


# ---------------------------------------------------------------------------------------------
# Bullets, effects, floating texts, sounds, atlases
# ---------------------------------------------------------------------------------------------
BULLETS = [  # id, track type, speed, life time, fire sound, burst effect
    (200, 0, 12, 3, "Fire_Magic", "400"),
    (201, 0, 25, 2, "", "401"),
    (202, 0, 10, 3, "Fire_Magic", "404"),
    (203, 0, 9, 3, "", "403"),
    (210, 0, 8, 3, "Fire_Stone", "410"),
    (211, 0, 9, 3, "", "411"),
    (212, 0, 8, 3, "", "412"),
    (213, 0, 10, 3, "", "413"),
    (214, 0, 16, 2, "Fire_Arrow", "414"),
]

EFFECTS = [  # id, sound
    ("400", ""), ("401", "Burst_Lightning"), ("402", "Burst_Fire"), ("403", "Burst_Fire"), ("404", ""),
    ("405", ""), ("406", ""), ("407", ""), ("408", ""), ("409", ""), ("410", ""), ("411", ""),
    ("412", "Burst_Fire"), ("413", ""), ("414", ""), ("415", ""), ("416", ""), ("417", ""),
    ("MagicBuffBlue", ""), ("HuaBanDianJi_UI", ""), ("PlayerDianJi_UI", ""), ("DianJi_ZhanDou", ""),
]

EFFECT_TEXTS = ["GreenEffectText0", "RedEffectText0", "OrangeEffectText0", "BlueEffectText0",
                "YellowEffectText0", "WhiteEffectText0"]

MUSIC = ["Music_Town", "Music_Grassland", "Music_Forest", "Music_Desert", "Music_Lava", "Music_Snow", "Music_Void"]
AUDIO = ["Close", "CartoonPop", "Button", "Anime02", "ClickScreen", "Harp", "DropAmulet01",
         "etfx_target_hit", "sfx_dmg1_male", "Fire_Magic", "Fire_Stone", "Fire_Thorn", "Fire_Fireball",
         "Fire_Ice", "Fire_Arrow", "Burst_Lightning", "Burst_Fire", "Cast_Lightning", "Cast_Poison",
         "Cast_Summon", "Cast_Shield", "Cast_Flame", "Cast_Meteor", "Cast_Heal", "Cast_Repel", "Cast_Hide",
         "Cast_Judge", "Hit_Poison", "Attack_Slime", "Attack_Claw", "Attack_Blade", "Attack_Bite",
         "Attack_Smash", "Hit_Slime", "Hit_Flesh", "Hit_Bone", "Hit_Wood", "Hit_Shell", "Hit_Cloth",
         "Hit_Rock", "Die_Slime", "Die_Beast", "Die_Goblin", "Die_Bone", "Die_Wood", "Die_Rock"]

ATLASES = ["Icon", "Ui", "Effect", "Town", "Grassland", "Forest", "Desert", "Lava"]

# ---------------------------------------------------------------------------------------------
# Scenes and travel
# ---------------------------------------------------------------------------------------------
SCENES = [  # id, name, open level, music, look
    (0, "艾林镇", 1, "Music_Town"),
    (1, "青青草原", 1, "Music_Grassland"),
    (2, "幽暗密林", 6, "Music_Forest"),
    (3, "炽热沙漠", 15, "Music_Desert"),
    (4, "熔岩深渊", 25, "Music_Lava"),
    (5, "冰封雪原", 40, "Music_Snow"),
    (6, "虚空神殿", 50, "Music_Void"),
]
TRANSFERS = [(0, 0, 1), (1, 10, 1), (2, 50, 1), (3, 200, 1), (4, 500, 1), (5, 1500, 1), (6, 3500, 1)]  # scene, gold held, door

# ---------------------------------------------------------------------------------------------
# Items, store, upgrades
# ---------------------------------------------------------------------------------------------
ITEMS = [  # id, name, type, visible, quality, max count limit, sell price, content, description
    (GOLD, "金币", NORMAL, True, 1, -1, "", "", "通用货币，可在商店购物、升级属性和技能。"),
    (DIAMOND, "钻石", NORMAL, True, 4, -1, "", "", "珍贵的宝石，可在商店购买稀有物品。"),
    (EXP, "经验", NORMAL, False, 1, -1, "", "", "击败怪物获得，积累足够即可升级。"),
    (STAMINA, "体力", NORMAL, True, 2, -1, "", "", "每击败一只怪物消耗体力，体力不足时无法获得奖励。"),
    (100, "小瓶生命药水", POTION, True, 1, -1, "5", "20,150", "恢复150点生命。"),
    (101, "中瓶生命药水", POTION, True, 2, -1, "15", "20,400", "恢复400点生命。"),
    (102, "大瓶生命药水", POTION, True, 3, -1, "40", "20,1000", "恢复1000点生命。"),
    (110, "小瓶魔法药水", POTION, True, 1, -1, "5", "40,60", "恢复60点魔法。"),
    (111, "中瓶魔法药水", POTION, True, 2, -1, "15", "40,150", "恢复150点魔法。"),
    (112, "大瓶魔法药水", POTION, True, 3, -1, "40", "40,400", "恢复400点魔法。"),
    (BONE, "兽骨", NORMAL, True, 1, -1, "2", "", "怪物身上掉落的骨头，可以卖给商人。"),
    (CRYSTAL, "魔晶石", NORMAL, True, 3, -1, "20", "", "蕴含魔力的晶石，高级属性升级需要它。"),
    (PAGE, "技能残页", NORMAL, True, 3, -1, "20", "", "记载着法术奥秘的残页，高级技能升级需要它。"),
    (300, "学徒法杖", EQUIPMENT, True, 2, 0, "50", "", "草原狼王守护的法杖，杖头闪着微光。"),
    (301, "蛛丝法袍", EQUIPMENT, True, 3, 0, "120", "", "用蜘蛛女王的丝织成的法袍，轻盈坚韧。"),
    (302, "沙虫护符", EQUIPMENT, True, 4, 0, "300", "", "沙虫体内结成的护符，能抵御灼热。"),
    (303, "炎魔之戒", EQUIPMENT, True, 5, 0, "800", "", "炎魔领主的戒指，蕴藏着熔岩之力。"),
    (304, "霜巨魔之牙", EQUIPMENT, True, 5, 0, "1500", "", "雪原巨魔的獠牙，握在手中寒气逼人。"),
    (305, "虚空王冠", EQUIPMENT, True, 5, 0, "3000", "", "虚空之王的王冠，传说戴上它能看见世界的尽头。"),
    (400, "新手礼包", GIFT, True, 2, -1, "", items([(NORMAL, GOLD, 500), (POTION, 100, 5), (POTION, 110, 5)]),
     "冒险者的第一份礼物：500金币、5瓶小瓶生命药水和5瓶小瓶魔法药水。"),
    (401, "勇者礼包", GIFT, True, 3, -1, "", items([(NORMAL, DIAMOND, 50), (POTION, 101, 10), (NORMAL, STAMINA, 100)]),
     "勇者的补给：50钻石、10瓶中瓶生命药水和100体力。"),
    (410, "自选药水箱", OPTIONAL_GIFT, True, 3, -1, "", items([(POTION, 102, 3), (POTION, 112, 3)]),
     "从大瓶生命药水×3与大瓶魔法药水×3中任选其一。"),
]

STORE_ITEMS = [  # id, goods type, item, count, price item, price count, discount, limit type, limit count
    (1001, POTION, 100, 1, GOLD, 10, 10, 0, 0),
    (1002, POTION, 101, 1, GOLD, 30, 10, 0, 0),
    (1003, POTION, 102, 1, GOLD, 80, 10, 0, 0),
    (1004, POTION, 110, 1, GOLD, 10, 10, 0, 0),
    (1005, POTION, 111, 1, GOLD, 30, 10, 0, 0),
    (1006, POTION, 112, 1, GOLD, 80, 10, 0, 0),
    (2001, NORMAL, STAMINA, 50, GOLD, 100, 10, 0, 0),
    (2002, NORMAL, STAMINA, 200, DIAMOND, 20, 8, 0, 0),
    (2003, NORMAL, PAGE, 1, DIAMOND, 10, 10, 0, 0),
    (2004, NORMAL, CRYSTAL, 1, DIAMOND, 8, 10, 0, 0),
    (3001, GIFT, 400, 1, GOLD, 1, 10, 1, 1),
    (3002, GIFT, 401, 1, DIAMOND, 100, 5, 1, 3),
    (3003, OPTIONAL_GIFT, 410, 1, DIAMOND, 60, 7.5, 1, 5),
]
STORE_PAGES = [(1, [1001, 1002, 1003, 1004, 1005, 1006]), (2, [2001, 2002, 2003, 2004]), (3, [3001, 3002, 3003])]

MAX_UPGRADE = 50


def upgrade_rows():
    rows = []
    for u in range(MAX_UPGRADE + 1):
        pairs = [(10, 30 * u), (50, 3 * u), (60, round(0.01 * u, 2)), (70, round(0.02 * u, 2))]
        cost = [(NORMAL, GOLD, 50 + 30 * u + 5 * u * u)]
        if u >= 10:
            cost.append((NORMAL, CRYSTAL, u - 9))
        rows.append(cells(u, props(pairs), "" if u == MAX_UPGRADE else items(cost)))
    return rows


# ---------------------------------------------------------------------------------------------
# Texts
# ---------------------------------------------------------------------------------------------
LOCALIZATION = [
    ("AgreementTipInfo", "您需要同意《用户协议》和《隐私政策》后才能进入游戏。确定要退出游戏吗？"),
    ("DefaultPlayerName", "见习法师"),
    ("AutoSaveSucceed", "进度已自动保存"),
    ("SaveSucceed", "进度保存成功"),
    ("AdTip", "观看一段视频即可获得{0}×{1}，是否观看？"),
    ("AdLoading", "视频正在加载，请稍候再试"),
    ("ReviveTip", "观看一段视频即可原地复活，是否观看？"),
    ("GoHomeTip", "是否立即返回艾林镇？"),
    ("EnterScene", "你进入了{0}"),
    ("GetItem", "获得{0}×{1}"),
    ("Dodge", "闪避"),
    ("LackOfMagic", "魔法不足"),
    ("NoEmemyAround", "附近没有敌人"),
    ("PowerfulTarget", "目标太强大"),
    ("Level0", "{0}级"),
    ("MagicCost", "消耗魔法：{0}"),
    ("OpenLevel", "{0}级开放"),
    ("Store_Discount", "{0}折"),
    ("Store_LimitCount", "限购{0}次"),
    ("ChatQQ", "客服QQ群：请在游戏官网查看"),
    ("CopySucceed", "已复制到剪贴板"),
    ("UserId", "用户ID：{0}"),
    ("OverrideWarning", "下载云端存档将覆盖本机的游戏进度，确定要继续吗？"),
    ("UploadSucceed", "存档上传成功"),
    ("DownloadSucceed", "存档下载成功"),
    ("Downloading", "正在下载……"),
    ("DownloadFailed", "下载失败，请检查网络后重试"),
    ("Wan", "{0}万"),
    ("Yi", "{0}亿"),
    ("MainTask", "主线任务：击败怪物、提升等级，前往更远的地方冒险，直至达到最高等级。"),
    ("TaskCompleted", "恭喜！你已达到最高等级，完成了全部主线任务。"),
    # Labels that screen templates may ask for.
    ("Ui_Bag", "背包"), ("Ui_Skill", "技能"), ("Ui_Upgrade", "属性升级"), ("Ui_Store", "商店"),
    ("Ui_Setting", "设置"), ("Ui_Mission", "任务"), ("Ui_Transfer", "传送"), ("Ui_Player", "角色"),
    ("Ui_Revive", "你被击败了"), ("Ui_ReviveHome", "回城复活"), ("Ui_ReviveQuickly", "原地复活"),
    ("Ui_AutoFight", "自动战斗"), ("Ui_ContinuousAttack", "连续攻击"), ("Ui_Save", "保存"),
    ("Ui_GoHome", "回城"), ("Ui_Use", "使用"), ("Ui_Buy", "购买"), ("Ui_Close", "关闭"),
    ("Ui_InUse", "显示在战斗界面"), ("Ui_Music", "音乐"), ("Ui_Sound", "音效"), ("Ui_Upload", "上传存档"),
    ("Ui_Download", "下载存档"), ("Ui_Level", "等级"), ("Ui_MaxLife", "生命上限"), ("Ui_MaxMagic", "魔法上限"),
    ("Ui_Attack", "攻击"), ("Ui_Power", "威力"), ("Ui_Defense", "防御"), ("Ui_Accuracy", "命中"),
    ("Ui_Dodge", "闪避"), ("Ui_Crit", "暴击"), ("Ui_CritResistance", "抗暴"), ("Ui_Max", "已满级"),
    ("Ui_PageAll", "全部"), ("Ui_PagePotion", "药水"), ("Ui_PageOther", "其他"),
    ("Ui_StorePotion", "药水"), ("Ui_StoreSupply", "补给"), ("Ui_StoreGift", "礼包"),
]

PACKAGE_LOCALIZATION = [
    ("Login_LoadingTable", "正在读取游戏数据……"),
    ("Login_LoadingAtlas", "正在加载图集……"),
    ("Login_DownloadingServerList", "正在获取服务器列表……"),
    ("Yes", "是"),
    ("No", "否"),
    ("Confirm", "确定"),
    ("AgreementTipInfo", "您需要同意《用户协议》和《隐私政策》后才能进入游戏。确定要退出游戏吗？"),
    ("DefaultPlayerName", "见习法师"),
    ("Login_Enter", "进入游戏"),
    ("Agreement_Title", "用户协议与隐私政策"),
    ("Agreement_Agree", "同意"),
    ("Agreement_Disagree", "不同意"),
]

ERROR_CODES = [
    ("0", "操作成功"),
    ("-1", "操作失败，请稍后再试"),
    ("-2", "网络连接失败，请检查网络"),
    ("-3", "数据错误"),
    ("-4", "已达到最高等级"),
    ("-5", "单次最多购买10000个"),
    ("-6", "请先选择购买数量"),
    ("-10100", "技能尚未开放，请提升等级"),
    ("-11000", "已达到购买次数上限"),
    ("-1000000", "{0}不足"),
]

DIALOGUES = {  # conversation id (npc id × 100; 100 is the welcome): sentences (name on the right?, name, portrait, text)
    100: [(0, "传送师莉娅", "Icon/Portrait/png/54001", "醒醒，见习法师！你终于到艾林镇了。"),
          (1, "你", "Icon/Portrait/png/50000", "这里就是艾林镇？镇外好像不太平。"),
          (0, "传送师莉娅", "Icon/Portrait/png/54001", "怪物一天比一天多。先去和村长老贝聊聊，再从东边的大路出发吧。"),
          (0, "传送师莉娅", "Icon/Portrait/png/54001", "想去远一点的地方，随时来找我，我可以把你传送过去。")],
    10100: [(0, "村长老贝", "Icon/Portrait/png/54002", "年轻的法师，欢迎来到艾林镇！最近镇外的怪物越来越多了。"),
            (1, "你", "Icon/Portrait/png/50000", "我能帮上什么忙吗？"),
            (0, "村长老贝", "Icon/Portrait/png/54002", "从东边的出口去青青草原，先从史莱姆和灰狼练起吧。"),
            (0, "村长老贝", "Icon/Portrait/png/54002", "等你到了6级，就可以去更深处的幽暗密林了。找莉娅可以直接传送。")],
    10200: [(0, "药剂师米拉", "Icon/Portrait/png/54003", "打怪之前记得带上药水！战斗中生命不足时会自动喝药。"),
            (0, "药剂师米拉", "Icon/Portrait/png/54003", "商店里的药水用金币就能买到。")],
    10300: [(0, "铁匠格朗", "Icon/Portrait/png/54004", "想变得更强？在属性升级里花金币提升生命和攻击。"),
            (1, "你", "Icon/Portrait/png/50000", "高级的升级需要什么？"),
            (0, "铁匠格朗", "Icon/Portrait/png/54004", "十级以后需要魔晶石，密林和更远处的怪物身上才有。")],
}

GUIDES = [  # id, sound, content, dialog position (x,y offset from the screen centre)
    (100, "", "拖动左下角的摇杆或使用方向键移动。", "-500,-200"),
    (200, "", "点击攻击按钮向附近的怪物发射魔法飞弹。", "500,-200"),
    (300, "", "打开自动战斗，英雄会自己寻找并攻击怪物。", "500,0"),
    (400, "", "击败怪物会消耗体力，体力不足时可以观看视频或在商店补充。", "0,200"),
    (500, "", "点击传送师莉娅可以前往已开放的冒险地点。", "0,0"),
]

SPECIAL_PARAMETERS = [
    ("NewPlayerItemList", items([(NORMAL, GOLD, 300), (NORMAL, DIAMOND, 20), (NORMAL, STAMINA, 800),
                                 (POTION, 100, 10), (POTION, 110, 5), (GIFT, 400, 1)])),
    ("PlayerNameLengthLimit", "8"),
    ("PlayerMaxLevel", str(MAX_LEVEL)),
    ("MaxUpgradeLevelCount", "10"),
    ("PlayerSkillList", "4000,3000,6000,10000,11000,13000,7000,9000,8000,12000,20000,21000,22000"),
    ("ViewDistance", "11"),  # the hero sees cells closer than 11 (up to 10 away)
    ("AttackDistance", "6"),
    ("AttackInterval", "1"),
]

PROPERTY_ITEMS = [  # type, name, min, max, cap type, format
    (10, "生命上限", 1, 99999999, -1, 0), (20, "生命", 0, 99999999, 10, 0), (30, "魔法上限", 0, 99999999, -1, 0),
    (40, "魔法", 0, 99999999, 30, 0), (50, "攻击", 0, 99999999, -1, 0), (60, "威力", 0, 100, -1, 0),
    (70, "防御", 0, 99999, -1, 0), (80, "攻击间隔", 0.1, 10, -1, 0), (90, "命中", 0, 99999, -1, 0),
    (100, "闪避", 0, 99999, -1, 0), (110, "暴击", 0, 99999, -1, 0), (120, "抗暴", 0, 99999, -1, 0),
    (130, "吸血", 0, 1, -1, 1), (140, "生命恢复", 0, 1, -1, 1), (150, "魔法恢复", 0, 1, -1, 1),
]


def model_rows():
    ids = [50000] + [m[2] for m in MONSTERS] + [52001] + [g[2] for g in GUARDS] + [n[2] for n in NPCS]
    return [cells(i, f"Prefab/Model/{i}") for i in ids]


def main():
    d = DOC_DIR
    write(d, "Buff", ["Id", "Name", "EffectType", "ClassType", "TypePileCount", "IdPileCount", "Priority",
                      "LastType", "Content", "LifeTime", "TriggerInterval", "AttachEffectId", "TriggerEffectId",
                      "TriggerSoundId", "SpriteName", "Description"], buff_rows())
    write(d, "Bullet", ["Id", "PathFileName", "TrackType", "Speed", "LifeTime", "FireSoundId", "BurstEffectId"],
          [cells(b[0], f"Prefab/Bullet/{b[0]}", *b[1:]) for b in BULLETS])
    write(d, "Effect", ["Id", "Type", "PathFileName", "SoundId"],
          [cells(e, 0, f"Prefab/Effect/{e}", s) for e, s in EFFECTS])
    write(d, "EffectText", ["Id", "PathFileName"], [cells(t, f"Prefab/EffectText/{t}") for t in EFFECT_TEXTS])
    write(d, "ErrorCode", ["Id", "ChineseText"], [cells(*e) for e in ERROR_CODES])
    write(d, "Guide", ["Id", "SoundId", "Content", "DialogPosition"], [cells(*g) for g in GUIDES])
    write(d, "Guard", ["Id", "Name", "ModelId", "Level", "PerceptionLevel", "AttackInterval", "AttackDistance",
                       "ViewDistance", "CreatureType", "ElementType", "Property", "BulletId"], guard_rows())
    write(d, "Item", ["Id", "Name", "Type", "Visibility", "Quality", "MaxCountLimit", "SellPrice", "Content",
                      "Description", "IconPathFileName"],
          [cells(*i, f"Icon/Item/png/{i[0]}") for i in ITEMS])
    write(d, "Localization", ["Id", "ChineseText"], [cells(*t) for t in LOCALIZATION + screen_texts("game")])
    write(d, "Minion", ["Id", "Name", "ModelId", "PerceptionLevel", "MoveInterval", "AttackInterval",
                        "AttackDistance", "ViewDistance", "ChaseDistance", "TranferDistance", "CreatureType",
                        "ElementType", "Property", "BulletId", "SkillArray"], minion_rows())
    write(d, "Model", ["Id", "PathFileName"], model_rows())
    write(d, "Monster", ["Id", "Name", "ModelId", "Level", "PerceptionLevel", "MoveInterval", "AttackInterval",
                         "AttackDistance", "ViewDistance", "ChaseDistance", "CreatureType", "ElementType",
                         "Property", "BulletId", "fixedAward", "randomAward", "killCost", "SkillArray",
                         "AttackSoundId", "HitSoundId", "DieSoundId"], monster_rows())
    write(d, "Npc", ["Id", "Name", "ModelId"], [cells(*n) for n in NPCS])
    write(d, "Player", ["Id", "NextLevelExp", "Property", "TiLiAward", "DiamondAward", "DailyAward"],
          player_rows())
    write(d, "PropertyItem", ["Id", "Name", "MinValue", "MaxValue", "MaxValueProperty", "FormatType"],
          [cells(*p) for p in PROPERTY_ITEMS])
    write(d, "Scene", ["Id", "Name", "OpenLevel", "ConfigPath", "MapPath", "Sound"],
          [cells(s, n, o, f"SceneConfig/txt/Scene{s}", f"Prefab/Map/Scene{s}", m) for s, n, o, m in SCENES])
    write(d, "Skill", ["Id", "Name", "Type", "UseType", "ElementType", "MagicCost", "LifeTime", "CooldownTime",
                       "Avoidable", "CritMode", "Directivity", "BulletId", "Property", "ClassType",
                       "TargetInfoType", "TargetInfo", "Content", "Trigger", "CastEffectId", "CastSoundId",
                       "BurstEffectId", "BurstEffectStyle", "OpenLevel", "BaseSkill", "NextLevelCost",
                       "Description", "IconPathFileName"], skill_rows())
    write(d, "SkillTrigger", ["Id", "EventType", "ConditionType", "Parameter"], [cells(*t) for t in SKILL_TRIGGERS])
    write(d, "Sound", ["Id", "PathFileName", "SoundType", "PlayCount"],
          [cells(m, f"Sound/wav_s/{m}", 0, -1) for m in MUSIC] + [cells(a, f"Sound/wav_s/{a}", 1, 1) for a in AUDIO])
    write(d, "SpecialParameter", ["Id", "Content"], [cells(*p) for p in SPECIAL_PARAMETERS])
    write(d, "SpriteSheet", ["Id", "PathFileName"], [cells(a, f"Atlas/spriteatlas/{a}") for a in ATLASES])
    write(d, "Upgrade", ["Id", "Property", "NextLevelCost"], upgrade_rows())
    dialogue_rows = []
    for first, sentences in DIALOGUES.items():
        for i, (position, name, portrait, text) in enumerate(sentences):
            dialogue_rows.append(cells(first + i, position, name, portrait, text))
    write(d, "Dialogue", ["Id", "NamePosition", "Name", "Portrait", "Content"], dialogue_rows)
    write(d, "Transfer", ["Id", "Price", "DoorId"],
          [cells(s, items([(NORMAL, GOLD, g)]), door) for s, g, door in TRANSFERS])
    write(d, "StorePage", ["Id", "Content"], [cells(p, ",".join(map(str, ids))) for p, ids in STORE_PAGES])
    write(d, "StoreItem", ["Id", "Content", "Price", "Discount", "LimitType", "LimitCount"],
          [cells(s[0], f"{s[1]},{s[2]},{s[3]}", f"{s[4]},{s[5]}", *s[6:]) for s in STORE_ITEMS])
    write(PACKAGE_DIR, "PackageLocalization", ["Id", "ChineseText"], [cells(*t) for t in PACKAGE_LOCALIZATION + screen_texts("package")])


if __name__ == "__main__":
    main()
