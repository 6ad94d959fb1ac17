#pragma once

// Registers the prefab types of the start-up screens: "LogoView", "LogoItemView",
// "AgreementView", "NoticeView", "AgeNoticeView" and "PackageText". Safe to call more than once.
void RegisterStartupUiComponents();
