/*
 * Holds the table that maps view ids to template paths and layers, as shared read-only rows. The
 * first access builds it from the fixed list in BuildTable; lookups, additions and removals then
 * work on that same map until ResetTable fills it afresh. A row handed out outlives its removal
 * from the table, because its holder shares ownership.
 */
#include "game/Package/PackageUi/Framework/UiConfigManger.h"

#include <map>

namespace {

using Table = std::map<ViewId, std::shared_ptr<const UiConfig>>;

Table BuildTable() {
  using M = UiConfigManger;
  // The layer value both groups views and sets their base sorting order. HomeUi at M::Back + 5 is
  // 105, a layer of its own just above BattleUi at 100. Views in a layer are 10 apart, so a second
  // view in layer 100 would draw at 110, above HomeUi, and an eleventh at 200, level with the
  // first of System.
  const struct {
    ViewId id;
    const char* path;
    int32_t layer;
  } rows[] = {
      {ViewId::MessageBoxUi, "Package_p/Ui/MessageBoxUi/prefab/MessageBoxUi", M::MessageBox},
      {ViewId::AgreementUi, "Package_p/Ui/AgreementUi/prefab/AgreementUi", M::Dialog},
      {ViewId::LogoUi, "Package_p/Ui/LogoUi/prefab/LogoUi", M::System},
      {ViewId::Updater, "Package_p/Ui/UpdaterUi/prefab/UpdaterUi", M::System},
      {ViewId::LoginUi, "Package_p/Ui/LoginUi/prefab/LoginUi", M::System},
      {ViewId::AccountUi, "Package_p/Ui/LoginUi/prefab/AccountUi", M::Dialog},
      {ViewId::ChooseServerUi, "Package_p/Ui/LoginUi/prefab/ChooseServerUi", M::Dialog},
      {ViewId::NoticeUi, "Package_p/Ui/NoticeUi/prefab/NoticeUi", M::Dialog},
      {ViewId::AgeNoticeUi, "Package_p/Ui/AgeNoticeUi/prefab/AgeNoticeUi", M::Dialog},
      {ViewId::StoryUi, "GameUi/StoryGuideUi/prefab/StoryUi", M::Story},
      {ViewId::GuideUi, "GameUi/StoryGuideUi/prefab/GuideUi", M::Guide},
      {ViewId::ChangeNameUi, "GameUi/ChangeNameUi/prefab/ChangeNameUi", M::Dialog},
      {ViewId::WaitingUi, "GameUi/WaitingUi/prefab/WaitingUi", M::Loading},
      {ViewId::BagUi, "GameUi/BagUi/prefab/BagUi", M::System},
      {ViewId::ItemTipUi, "GameUi/BagUi/prefab/ItemTipUi", M::Dialog},
      {ViewId::EquipmentTipUi, "GameUi/BagUi/prefab/EquipmentTipUi", M::Dialog},
      {ViewId::DebugUi, "GameUi/DebugUi/prefab/DebugUi", M::Guide},
      {ViewId::GameInfoUi, "GameUi/GameInfoUi/prefab/GameInfoUi", M::Max},
      {ViewId::LoadingUi, "GameUi/LoadingUi/prefab/LoadingUi", M::Loading},
      {ViewId::ColorLoadingUi, "GameUi/LoadingUi/prefab/ColorLoadingUi", M::Loading},
      {ViewId::SettingUi, "GameUi/SettingUi/prefab/SettingUi", M::System},
      {ViewId::QRCodeUi, "GameUi/SettingUi/prefab/QRCodeUi", M::Dialog},
      {ViewId::GiftCodeUi, "GameUi/GiftCodeUi/prefab/GiftCodeUi", M::Dialog},
      {ViewId::BattleUi, "GameUi/BattleUi/prefab/BattleUi", M::Back},
      {ViewId::ReviveUi, "GameUi/BattleUi/prefab/ReviveUi1", M::Dialog},
      {ViewId::HomeUi, "GameUi/HomeUi/prefab/HomeUi", M::Back + 5},
      {ViewId::UpgradeUi, "GameUi/UpgradeUi/prefab/UpgradeUi", M::System},
      {ViewId::MailBoxUi, "GameUi/MailBoxUi/prefab/MailBoxUi", M::System},
      {ViewId::AwardUi, "GameUi/AwardUi/prefab/AwardUi", M::Dialog},
      {ViewId::SkillUi, "GameUi/SkillUi/prefab/SkillUi", M::System},
      {ViewId::PlayerUi, "GameUi/PlayerUi/prefab/PlayerUi", M::System},
      {ViewId::StoreUi, "GameUi/StoreUi/prefab/StoreUi", M::System},
      {ViewId::DialogueUi, "GameUi/DialogueUi/prefab/DialogueUi", M::System},
      {ViewId::TransferUi, "GameUi/TransferUi/prefab/TransferUi", M::System},
      {ViewId::MissionUi, "GameUi/MissionUi/prefab/MissionUi", M::System},
      {ViewId::RankingUi, "GameUi/RankingUi/prefab/RankingUi", M::System},
  };
  Table table;
  for (const auto& row : rows) {
    // Built-in rows are not large, so OptimizeCloseLayer removes their views instead of hiding
    // them; a large row has to come in through AddConfig. If an id were listed twice, emplace
    // would keep the first row.
    table.emplace(row.id, std::make_shared<const UiConfig>(row.id, row.path, row.layer, false));
  }
  return table;
}

Table& TheTable() {
  static Table table = BuildTable();
  return table;
}

} // namespace

std::shared_ptr<const UiConfig> UiConfigManger::GetConfig(ViewId viewId) {
  auto found = TheTable().find(viewId);
  return found != TheTable().end() ? found->second : nullptr;
}

void UiConfigManger::AddConfig(std::shared_ptr<const UiConfig> uiConfig) {
  if (uiConfig == nullptr) {
    return;
  }
  // To replace a row, call RemoveConfig first, since emplace leaves an existing one alone. The
  // pointer is only moved from inside emplace, so viewId can be read in the same call.
  TheTable().emplace(uiConfig->viewId, std::move(uiConfig));
}

// Open views hold their row themselves and keep their id and layer, but GameUi no longer finds
// them by id.
void UiConfigManger::RemoveConfig(ViewId viewId) {
  TheTable().erase(viewId);
}

void UiConfigManger::ResetTable() {
  TheTable() = BuildTable();
}
