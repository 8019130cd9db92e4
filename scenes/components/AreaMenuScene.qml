import Guide
import Guide.Platform

// An area menu that hosts the two controllers every area menu has: its language's
// one-language class (its categories and the main menus) and its area's every-language
// class (its categories in the other languages). The scene directory gives it where an
// area menu has no scene file; a menu that hosts more has one (PhuMainEN).
AreaMenu {
    id: menu
    required property string language  // its code: "EN", "My", "Th"
    required property string oneLanguageClass
    required property string everyLanguageClass
    t: Lang.of(menu.language)
    pages: oneLanguage
    everyLanguage: everyLanguageController
    mainMenus: oneLanguage

    Controller {
        id: oneLanguage
        className: menu.oneLanguageClass
    }
    Controller {
        id: everyLanguageController
        className: menu.everyLanguageClass
    }
}
