/*
 * Publishes the fields and operations of two controllers under string names, with one operation
 * made from each entry of their route tables.
 */
#include "shell/button_control.h"
#include "shell/lg_setting.h"

namespace shell {

void ButtonControl::declare(platform::ClassBuilder<ButtonControl>& cls) {
    cls.field("video", &ButtonControl::video);
    // Adds operations that each open one fixed scene; their names come from the table.
    addRoutes(cls, kRoutes);
    cls.operation("closeVDO", &ButtonControl::closeVDO)
        .operation("OpenVDO", &ButtonControl::OpenVDO);
}

void lgSetting::declare(platform::ClassBuilder<lgSetting>& cls) {
    cls.field("panel", &lgSetting::panel).field("btclose", &lgSetting::btclose);
    cls.operation("openLanguage", &lgSetting::openLanguage)
        .operation("loseLanguage", &lgSetting::loseLanguage);
    addRoutes(cls, kRoutes);
}

}  // namespace shell
