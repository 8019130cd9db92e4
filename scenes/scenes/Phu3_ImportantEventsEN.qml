import Guide

TopicPage {
    className: "ControlPhu3_TeskalEN"
    t: Lang.en
    pictures: [
        Picture { source: "events_phu_1_rocket_festival.svg"
                  caption: "Bun Bang Fai Rocket Festival"
                  topic: "Teskal_Bunbagfi_1" },
        Picture { source: "events_phu_2_sample_farm.svg"
                  caption: "Sample Farm"
                  topic: "Teskal_Farm_2" },
        Picture { source: "events_phu_3_gold_panning.svg"
                  caption: "Gold Panning"
                  topic: "Teskal_ronthon_3" }
    ]
}
