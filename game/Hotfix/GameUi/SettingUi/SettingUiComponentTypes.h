#pragma once

// Registers "SettingView" and "QRCodeView" with their template fields.
void RegisterSettingUiComponents();
