/*
 * Translates between view ids and their names through one fixed table, so both directions and the
 * full list agree. Each lookup walks the table from the top and returns the first matching row; an
 * id or name without a row gives an empty result, not an error. The returned names point at string
 * literals and stay valid for the whole run.
 */
#include "game/Package/PackageUi/Framework/ViewIdName.h"

#include <array>
#include <utility>

namespace {

using ViewNamePair = std::pair<ViewId, std::string_view>;

// The array takes its size from the rows, so a new view needs just one line here; without it the
// id has no name and is missing from the full list.
constexpr std::array ViewNameRows{
    ViewNamePair{ViewId::MessageBoxUi, "MessageBoxUi"},
    ViewNamePair{ViewId::AgreementUi, "AgreementUi"},
    ViewNamePair{ViewId::LogoUi, "LogoUi"},
    ViewNamePair{ViewId::Updater, "Updater"},
    ViewNamePair{ViewId::LoginUi, "LoginUi"},
    ViewNamePair{ViewId::AccountUi, "AccountUi"},
    ViewNamePair{ViewId::ChooseServerUi, "ChooseServerUi"},
    ViewNamePair{ViewId::NoticeUi, "NoticeUi"},
    ViewNamePair{ViewId::AgeNoticeUi, "AgeNoticeUi"},
    ViewNamePair{ViewId::StoryUi, "StoryUi"},
    ViewNamePair{ViewId::GuideUi, "GuideUi"},
    ViewNamePair{ViewId::ChangeNameUi, "ChangeNameUi"},
    ViewNamePair{ViewId::WaitingUi, "WaitingUi"},
    ViewNamePair{ViewId::BagUi, "BagUi"},
    ViewNamePair{ViewId::ItemTipUi, "ItemTipUi"},
    ViewNamePair{ViewId::EquipmentTipUi, "EquipmentTipUi"},
    ViewNamePair{ViewId::DebugUi, "DebugUi"},
    ViewNamePair{ViewId::GameInfoUi, "GameInfoUi"},
    ViewNamePair{ViewId::LoadingUi, "LoadingUi"},
    ViewNamePair{ViewId::ColorLoadingUi, "ColorLoadingUi"},
    ViewNamePair{ViewId::SettingUi, "SettingUi"},
    ViewNamePair{ViewId::QRCodeUi, "QRCodeUi"},
    ViewNamePair{ViewId::GiftCodeUi, "GiftCodeUi"},
    ViewNamePair{ViewId::BattleUi, "BattleUi"},
    ViewNamePair{ViewId::ReviveUi, "ReviveUi"},
    ViewNamePair{ViewId::HomeUi, "HomeUi"},
    ViewNamePair{ViewId::UpgradeUi, "UpgradeUi"},
    ViewNamePair{ViewId::MailBoxUi, "MailBoxUi"},
    ViewNamePair{ViewId::AwardUi, "AwardUi"},
    ViewNamePair{ViewId::SkillUi, "SkillUi"},
    ViewNamePair{ViewId::PlayerUi, "PlayerUi"},
    ViewNamePair{ViewId::StoreUi, "StoreUi"},
    ViewNamePair{ViewId::DialogueUi, "DialogueUi"},
    ViewNamePair{ViewId::TransferUi, "TransferUi"},
    ViewNamePair{ViewId::MissionUi, "MissionUi"},
    ViewNamePair{ViewId::RankingUi, "RankingUi"},
};

} // namespace

std::string_view ViewIdName(ViewId viewId) {
  for (const auto& [id, name] : ViewNameRows) {
    if (id == viewId) {
      return name;
    }
  }
  return {};
}

// The match is on the whole name and its case: "LoginUi" finds its id, "loginui" finds nothing.
std::optional<ViewId> ViewIdFromName(std::string_view name) {
  for (const auto& [id, rowName] : ViewNameRows) {
    if (rowName == name) {
      return id;
    }
  }
  return std::nullopt;
}

const std::vector<ViewId>& AllViewIds() {
  // Built on the first call, in table order, and shared by later calls, so the returned reference
  // stays good.
  static const std::vector<ViewId> ids = [] {
    std::vector<ViewId> list;
    for (const auto& row : ViewNameRows) {
      list.push_back(row.first);
    }
    return list;
  }();
  return ids;
}
