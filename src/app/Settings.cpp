#include "app/Settings.h"

#include "services/AppService.h"

namespace app {

void Settings::keepDisplay(services::AppService& s) {
    s.dao->saveSettings(s.fullScreen, s.customMouse);
}

} // namespace app
