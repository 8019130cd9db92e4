import Guide

TopicPage {
    className: "ControlAi1_NatureTh"
    t: Lang.th
    pictures: [
        Picture { source: "nature_ai_1_halabala.svg"
                  caption: "ป่าฮาลาบาลา"
                  topic: "HalabalaForest1" },
        Picture { source: "nature_ai_2_chaloemprakiat.svg"
                  caption: "น้ำตกเฉลิมพระเกียรติ"
                  topic: "Chaloemprakiat2" },
        Picture { source: "nature_ai_3_sea_of_mist.svg"
                  caption: "ทะเลหมอกอัยเยอร์เวง"
                  topic: "wKabus3" },
        Picture { source: "nature_ai_4_gigantic_tree.svg"
                  caption: "ต้นไม้ยักษ์"
                  topic: "GiganticTree4" },
        Picture { source: "nature_ai_5_hot_spring.svg"
                  caption: "บ่อน้ำพุร้อน"
                  topic: "HotSpring5" },
        Picture { source: "nature_ai_6_gunung_silipat.svg"
                  caption: "จุดชมทะเลหมอกฆูนุงซีลีปัต"
                  topic: "GunungSilipat6" },
        Picture { source: "nature_ai_7_laong_rung.svg"
                  caption: "น้ำตกละอองรุ้ง"
                  topic: "LaongRung7" }
    ]
}
