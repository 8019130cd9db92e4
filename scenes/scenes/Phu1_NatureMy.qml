import Guide

TopicPage {
    className: "ControlPhu1_NatureMy"
    t: Lang.my
    pictures: [
        Picture { source: "nature_phu_1_halabala_hornbill.svg"
                  caption: "Hutan Halabala"
                  topic: "halabala1" },
        Picture { source: "nature_phu_2_power_plant_waterfall.svg"
                  caption: "Air Terjun Loji Janakuasa"
                  topic: "water2" },
        Picture { source: "nature_phu_3_pusala_viewpoint.svg"
                  caption: "Tempat Peninjauan Kabus Phusala"
                  topic: "pusala3" },
        Picture { source: "nature_phu_4_pha_pob_son.svg"
                  caption: "Cenuram Pha Pob Son"
                  topic: "papb4" },
        Picture { source: "nature_phu_5_krapong_tree.svg"
                  caption: "Pokok Gergasi Krapong"
                  topic: "tonkapong5" }
    ]
}
