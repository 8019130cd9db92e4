import QtQml

// One language's captions for the menus, the pages and their controls. Lang holds one
// for each language; scenes and components take it as `t`. Every entry is required, so
// that a language that leaves one out does not build, and a typed property, so that
// the linter names a misspelt one.
QtObject {
    // The language itself: its place in the lists below (0 English, 1 Malay, 2 Thai),
    // its code in scene and operation names, the speech engine's code, and its name
    // in full and on a small control.
    required property int index
    required property string code
    required property string speech
    required property string name
    required property string shortName
    // Reading a topic aloud, and handing a number or a place to the phone's apps.
    required property string listen
    required property string listenName
    required property string stopListening
    required property string stopListeningName
    required property string speaking
    required property string noVoice
    // Where the device's voices are set up, under the no-voice note.
    required property string voiceSetup
    required property string call
    required property string findOnMap
    required property string findOnMapName
    required property string noDialer
    required property string noMaps
    // Copying a number or a name to the clipboard: the caption, the caption with the
    // text (what a screen reader hears), and the caption once copied.
    required property string copy
    required property string copyText
    required property string copied
    // The caption of the control that copies a place's name.
    required property string copyPlace
    // What a screen reader says for controls whose label is short or in another
    // language: in this language only, so that it is read with this voice. The lists
    // go by language: English, Malay, Thai.
    required property string backTo
    required property string picture
    required property list<string> alsoInNames
    required property list<string> mainMenuInNames
    required property string positionOf
    required property string guideTitle
    required property string tagline
    required property string ai
    required property string aiPlace
    required property string phu
    required property string phuPlace
    required property string language
    required property string chooseLanguage
    required property string video
    required property string videoTitle
    // The video's titles, one a slide.
    required property list<VideoTitle> videoTitles
    required property string close
    // The film's player: its controls, and the titles over it in full screen.
    required property string play
    required property string pause
    required property string replay
    required property string filmPosition
    required property string fullScreen
    required property string leaveFullScreen
    required property string hideTitles
    required property string showTitles
    // The reading player: resume after a pause, back and on by part, "2 of 4", reading
    // on to the next topic, and the voice's speed.
    required property string resumeReading
    required property string partBack
    required property string partOn
    required property string partOf
    required property string readOn
    required property string readOnName
    required property string speed
    // The way on from the end of a topic to the next of the list.
    required property string nextTopic
    required property string mainMenu
    required property string mainMenuIn
    required property string allTopics
    required property string results       // back from a topic to the search's results
    required property string topics
    required property string pictures
    required property string previous
    required property string next
    // The six categories and a line on each, in category order.
    required property list<string> categories
    required property list<string> categoryNotes
    // The search and emergency panels' captions in this language.
    required property ToolTable tools
}
