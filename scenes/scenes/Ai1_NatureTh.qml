import Guide

TopicPage {
    className: "ControlAi1_NatureTh"
    t: Lang.th
    area: "ai"
    category: 1
    sceneName: "Ai1_NatureTh"
    mainMenuOperation: "gotoMainTh"
    areaMenuOperation: "gotoMainAiTh"
    topics: [
        { operation: "HalabalaForest1", caption: "ป่าฮาลาบาลา", picture: 0,
          slots: ["text_Feature1", "text_Torist1", "text_Contact1"] },
        { operation: "Chaloemprakiat2", caption: "น้ำตกเฉลิมพระเกียรติ", picture: 1,
          slots: ["text_Feature2", "text_Torist2", "text_Contact2"] },
        { operation: "wKabus3", caption: "ทะเลหมอกอัยเยอร์เวง", picture: 2,
          slots: ["text_Feature3", "text_Torist3", "text_Contact3"] },
        { operation: "GiganticTree4", caption: "ต้นไม้ยักษ์", picture: 3,
          slots: ["text_Feature4", "text_Torist4", "text_Contact4"] },
        { operation: "HotSpring5", caption: "บ่อน้ำพุร้อน", picture: 4,
          slots: ["text_Feature5", "text_Torist5", "text_Contact5"] },
        { operation: "GunungSilipat6", caption: "จุดชมทะเลหมอกฆูนุงซีลีปัต", picture: 5,
          slots: ["text_Feature6", "text_Torist6", "text_Contact6"] },
        { operation: "LaongRung7", caption: "น้ำตกละอองรุ้ง", picture: 6,
          slots: ["text_Feature7", "text_Torist7", "text_Contact7"] }
    ]
    pictures: [
        { source: "nature_ai_1_halabala.svg", caption: "ป่าฮาลาบาลา" },
        { source: "nature_ai_2_chaloemprakiat.svg", caption: "น้ำตกเฉลิมพระเกียรติ" },
        { source: "nature_ai_3_sea_of_mist.svg", caption: "ทะเลหมอกอัยเยอร์เวง" },
        { source: "nature_ai_4_gigantic_tree.svg", caption: "ต้นไม้ยักษ์" },
        { source: "nature_ai_5_hot_spring.svg", caption: "บ่อน้ำพุร้อน" },
        { source: "nature_ai_6_gunung_silipat.svg", caption: "จุดชมทะเลหมอกฆูนุงซีลีปัต" },
        { source: "nature_ai_7_laong_rung.svg", caption: "น้ำตกละอองรุ้ง" }
    ]
}
