import Guide

TopicPage {
    className: "Phu4_ActivityTh"
    t: Lang.th
    area: "phu"
    category: 4
    sceneName: "Phu4_ActivityTh"
    mainMenuOperation: "gotoMainTH"
    areaMenuOperation: "gotoMainPhuTH"
    topics: [
        { operation: "Pusala_1", caption: "เดินไปภูศาลา", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Papusub_2", caption: "เดินขึ้นผาสน", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "Pukhoton_3", caption: "พายเรือคายัคแม่น้ำสายบุรี", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "Aipajo_4", caption: "ล่องแพไม้ไผ่บ้านไอปาโจ", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "Bird_5", caption: "ดูนกเงือก", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] }
    ]
    pictures: [
        { source: "activity_phu_1_hilltop_walk.svg", caption: "เดินไปภูศาลา" },
        { source: "activity_phu_2_cliff_walk.svg", caption: "เดินขึ้นผาสน" },
        { source: "activity_phu_3_kayak.svg", caption: "พายเรือคายัคแม่น้ำสายบุรี" },
        { source: "activity_phu_4_bamboo_raft.svg", caption: "ล่องแพไม้ไผ่บ้านไอปาโจ" },
        { source: "activity_phu_5_hornbill_watching.svg", caption: "ดูนกเงือก" }
    ]
}
