import Guide

TopicPage {
    className: "ControlPhu3_TeskalMy"
    t: Lang.my
    pictures: [
        Picture { source: "events_phu_1_rocket_festival.svg"
                  caption: "Pesta Roket Bun Bang Fai"
                  topic: "Teskal_Bunbagfi_1" },
        Picture { source: "events_phu_2_sample_farm.svg"
                  caption: "Ladang Contoh"
                  topic: "Teskal_Farm_2" },
        Picture { source: "events_phu_3_gold_panning.svg"
                  caption: "Mendulang Emas"
                  topic: "Teskal_ronthon_3" }
    ]
}
