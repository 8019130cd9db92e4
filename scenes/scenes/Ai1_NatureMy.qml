import Guide

TopicPage {
    className: "ControlAi1_NatureMy"
    t: Lang.my
    area: "ai"
    category: 1
    sceneName: "Ai1_NatureMy"
    mainMenuOperation: "gotoMainMy"
    areaMenuOperation: "gotoMainAiMy"
    topics: [
        { operation: "HalabalaForest1", caption: "Hutan Halabala", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Chaloemprakiat2", caption: "Air Terjun Chaloemprakiat", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "wKabus3", caption: "Lautan Kabus Aiyerweng", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "GiganticTree4", caption: "Pokok Gergasi", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "HotSpring5", caption: "Kolam Air Panas", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] },
        { operation: "GunungSilipat6", caption: "Sudut Pandangan Gunung Silipat", picture: 5,
          slots: ["text_Feature6", "text_Torist6", "text_Contact6"] },
        { operation: "LaongRung7", caption: "Air Terjun Laong Rung", picture: 6,
          slots: ["text_Feature7", "text_Torist7", "text_Contact7"] }
    ]
    pictures: [
        { source: "nature_ai_1_halabala.svg", caption: "Hutan Halabala" },
        { source: "nature_ai_2_chaloemprakiat.svg", caption: "Air Terjun Chaloemprakiat" },
        { source: "nature_ai_3_sea_of_mist.svg", caption: "Lautan Kabus Aiyerweng" },
        { source: "nature_ai_4_gigantic_tree.svg", caption: "Pokok Gergasi" },
        { source: "nature_ai_5_hot_spring.svg", caption: "Kolam Air Panas" },
        { source: "nature_ai_6_gunung_silipat.svg", caption: "Sudut Pandangan Gunung Silipat" },
        { source: "nature_ai_7_laong_rung.svg", caption: "Air Terjun Laong Rung" }
    ]
}
