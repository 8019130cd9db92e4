import Guide

TopicPage {
    className: "ControlPhu1_NatureEN"
    t: Lang.en
    pictures: [
        Picture { source: "nature_phu_1_halabala_hornbill.svg"
                  caption: "Halabala Forest"
                  topic: "halabala1" },
        Picture { source: "nature_phu_2_power_plant_waterfall.svg"
                  caption: "Power Plant Waterfall"
                  topic: "water2" },
        Picture { source: "nature_phu_3_pusala_viewpoint.svg"
                  caption: "Phusala Mist Viewpoint"
                  topic: "pusala3" },
        Picture { source: "nature_phu_4_pha_pob_son.svg"
                  caption: "Pha Pob Son Cliff"
                  topic: "papb4" },
        Picture { source: "nature_phu_5_krapong_tree.svg"
                  caption: "Krapong Giant Tree"
                  topic: "tonkapong5" }
    ]
}
