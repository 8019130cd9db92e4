import Guide
import Guide.Platform

MainMenu {
    id: menu
    t: Lang.th
    buttons: buttonControl
    languages: languageSetting

    Controller {
        id: buttonControl
        className: "ButtonControl"
        fields: ({ video: menu.videoPanel })
    }
    Controller {
        id: languageSetting
        className: "lgSetting"
        fields: ({ panel: menu.languagePanel, btclose: menu.languageButton })
    }
}
