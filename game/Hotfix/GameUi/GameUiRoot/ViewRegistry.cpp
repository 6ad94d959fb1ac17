#include "game/Hotfix/GameUi/GameUiRoot/ViewRegistry.h"

#include "engine/ui/UiComponents.h"
#include "game/Hotfix/GameUi/LoadingUi/LoadingUiComponentTypes.h"
#include "game/Hotfix/Miscellaneous/Ui/CommonWidgetComponentTypes.h"
#include "game/Package/PackageUi/Framework/UiFrameworkComponents.h"

// Each screen room adds its include and its one line below.

void RegisterAllViewComponents() {
  Engine::RegisterUiComponents();
  RegisterUiFrameworkComponents();
  RegisterCommonWidgetComponents();
  RegisterLoadingUiComponents();
}
