import Guide

TopicPage {
    className: "ControlPhu2_CulturalTh"
    t: Lang.th
    area: "phu"
    category: 2
    sceneName: "Phu2_CulturalTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { operation: "Cul_Umong_1", caption: "เหมืองทองคำเก่า", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Cul_Wad_2", caption: "วัดท่ามกลางทะเลหมอกยามเช้า", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Cul_Lak_3", caption: "หลักเขตแดน", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Cul_Sal_4", caption: "ศาลเจ้าแม่", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] }
    ]
    pictures: [
        { source: "culture_phu_1_gold_mine.svg", caption: "เหมืองทองคำเก่า" },
        { source: "culture_phu_2_temple.svg", caption: "วัดท่ามกลางทะเลหมอกยามเช้า" },
        { source: "culture_phu_3_boundary_stone.svg", caption: "หลักเขตแดน" },
        { source: "culture_phu_4_shrine.svg", caption: "ศาลเจ้าแม่" }
    ]
}
