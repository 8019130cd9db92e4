import Guide

TopicPage {
    className: "ControlPhu1_NatureEN"
    t: Lang.en
    area: "phu"
    category: 1
    sceneName: "Phu1_NatureEN"
    mainMenuOperation: "gotoMainEN"
    areaMenuOperation: "gotoMainPhuEN"
    topics: [
        { operation: "halabala1", caption: "Halabala Forest", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "water2", caption: "Power Plant Waterfall", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "pusala3", caption: "Pusala Mist Viewpoint", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "papb4", caption: "Pha Pob Son Cliff", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "tonkapong5", caption: "Krapong Giant Tree", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "nature_phu_1_halabala_hornbill.svg", caption: "Halabala Forest" },
        { source: "nature_phu_2_power_plant_waterfall.svg", caption: "Power Plant Waterfall" },
        { source: "nature_phu_3_pusala_viewpoint.svg", caption: "Pusala Mist Viewpoint" },
        { source: "nature_phu_4_pha_pob_son.svg", caption: "Pha Pob Son Cliff" },
        { source: "nature_phu_5_krapong_tree.svg", caption: "Krapong Giant Tree" }
    ]
}
