import Guide

TopicPage {
    className: "ControlPhu3_TeskalTh"
    t: Lang.th
    pictures: [
        Picture { source: "events_phu_1_rocket_festival.svg"
                  caption: "ประเพณีบุญบั้งไฟ"
                  topic: "Teskal_Bunbagfi_1" },
        Picture { source: "events_phu_2_sample_farm.svg"
                  caption: "ฟาร์มตัวอย่าง"
                  topic: "Teskal_Farm_2" },
        Picture { source: "events_phu_3_gold_panning.svg"
                  caption: "ร่อนทอง"
                  topic: "Teskal_ronthon_3" }
    ]
}
