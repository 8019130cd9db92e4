import Guide

TopicPage {
    className: "ControlPhu1_NatureTH"
    t: Lang.th
    area: "phu"
    category: 1
    sceneName: "Phu1_NatureTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { operation: "halabala1", caption: "ป่าฮาลาบาลา", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "water2", caption: "น้ำตกโรงไฟฟ้าเหมืองทอง", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "pusala3", caption: "จุดชมทะเลหมอกภูศาลา", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "papb4", caption: "หน้าผาชมทะเลหมอก (Pha Pob Son)", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "tonkapong5", caption: "ต้นกระพง", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "nature_phu_1_halabala_hornbill.svg", caption: "ป่าฮาลาบาลา" },
        { source: "nature_phu_2_power_plant_waterfall.svg", caption: "น้ำตกโรงไฟฟ้าเหมืองทอง" },
        { source: "nature_phu_3_pusala_viewpoint.svg", caption: "จุดชมทะเลหมอกภูศาลา" },
        { source: "nature_phu_4_pha_pob_son.svg", caption: "หน้าผาชมทะเลหมอก (Pha Pob Son)" },
        { source: "nature_phu_5_krapong_tree.svg", caption: "ต้นกระพง" }
    ]
}
