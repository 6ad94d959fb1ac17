#pragma once

// Registers "BulletController" (field id: the Bullet table id) with the prefab registry. Call once at
// start-up, after the engine's own registrations.
void RegisterBulletComponents();
