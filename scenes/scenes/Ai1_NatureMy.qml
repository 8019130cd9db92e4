import Guide

TopicPage {
    className: "ControlAi1_NatureMy"
    t: Lang.my
    pictures: [
        Picture { source: "nature_ai_1_halabala.svg"
                  caption: "Hutan Halabala"
                  topic: "HalabalaForest1" },
        Picture { source: "nature_ai_2_chaloemprakiat.svg"
                  caption: "Air Terjun Chaloemprakiat"
                  topic: "Chaloemprakiat2" },
        Picture { source: "nature_ai_3_sea_of_mist.svg"
                  caption: "Laut Kabus Aiyer Weng"
                  topic: "wKabus3" },
        Picture { source: "nature_ai_4_gigantic_tree.svg"
                  caption: "Pokok Gergasi"
                  topic: "GiganticTree4" },
        Picture { source: "nature_ai_5_hot_spring.svg"
                  caption: "Kolam Air Panas"
                  topic: "HotSpring5" },
        Picture { source: "nature_ai_6_gunung_silipat.svg"
                  caption: "Tempat Peninjauan Gunung Silipat"
                  topic: "GunungSilipat6" },
        Picture { source: "nature_ai_7_laong_rung.svg"
                  caption: "Air Terjun Laong Rung"
                  topic: "LaongRung7" }
    ]
}
