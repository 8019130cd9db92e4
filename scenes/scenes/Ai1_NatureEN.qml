import Guide

TopicPage {
    className: "ControlAi1_NatureEN"
    t: Lang.en
    pictures: [
        Picture { source: "nature_ai_1_halabala.svg"
                  caption: "Halabala Forest"
                  topic: "HalabalaForest1" },
        Picture { source: "nature_ai_2_chaloemprakiat.svg"
                  caption: "Chaloemprakiat Waterfall"
                  topic: "Chaloemprakiat2" },
        Picture { source: "nature_ai_3_sea_of_mist.svg"
                  caption: "Aiyerweng Sea of Mist"
                  topic: "wKabus3" },
        Picture { source: "nature_ai_4_gigantic_tree.svg"
                  caption: "Gigantic Tree"
                  topic: "GiganticTree4" },
        Picture { source: "nature_ai_5_hot_spring.svg"
                  caption: "Hot Spring"
                  topic: "HotSpring5" },
        Picture { source: "nature_ai_6_gunung_silipat.svg"
                  caption: "Gunung Silipat Viewpoint"
                  topic: "GunungSilipat6" },
        Picture { source: "nature_ai_7_laong_rung.svg"
                  caption: "Laong Rung Waterfall"
                  topic: "LaongRung7" }
    ]
}
