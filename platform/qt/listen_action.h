#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include "platform/narrator.h"
#include "platform/qt/control_action.h"

namespace platform::qt {

// Reads a topic aloud in `language` ("en", "ms", "th"), and stops at a second tap. It
// reads `texts`, the topic's title and texts, in order and as they stand when it is
// tapped; empty ones are left out. Only one reads at a time, and it stops once its control
// is hidden, covered by an overlay or gone with its scene.
class ListenAction : public platform::qt::ControlAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(Listen)
    // The texts it reads, in this order.
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY bindingChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY bindingChanged)
    // True from a tap until the voice begins (or is found missing): not yet speaking.
    Q_PROPERTY(bool starting READ starting NOTIFY listenStateChanged)
    Q_PROPERTY(bool speaking READ speaking NOTIFY listenStateChanged)
    // True after a reading found no voice for the language, until the next tap.
    Q_PROPERTY(bool noVoice READ noVoice NOTIFY listenStateChanged)
    // Held by a pause, until it resumes or stops.
    Q_PROPERTY(bool paused READ paused NOTIFY listenStateChanged)
    // The part it reads or holds, from 1, of how many; 0 of 0 while idle.
    Q_PROPERTY(int part READ part NOTIFY listenStateChanged)
    Q_PROPERTY(int parts READ parts NOTIFY listenStateChanged)
    // The voice's speed, and whether a topic read to its end reads on to the next: both
    // the narrator's, for the whole visit.
    Q_PROPERTY(double speed READ speed NOTIFY listenStateChanged)
    Q_PROPERTY(bool readsOn READ readsOn WRITE setReadsOn NOTIFY listenStateChanged)

  public:
    using ControlAction::ControlAction;
    ~ListenAction() override;

    QStringList texts() const { return texts_; }
    void setTexts(const QStringList& texts);
    QString language() const { return language_; }
    void setLanguage(const QString& language);
    bool starting() const;
    bool speaking() const;
    bool noVoice() const;
    bool paused() const;
    int part() const;
    int parts() const;
    double speed() const;
    bool readsOn() const;
    void setReadsOn(bool on);
    Q_INVOKABLE void pauseResume();
    // Reads from the start of the part `by` back or on.
    Q_INVOKABLE void step(int by);
    Q_INVOKABLE void nextSpeed();
    // The texts it reads now: `texts` but the empty ones.
    QStringList shownTexts() const;
    // Its number with the narrator, from its first tap on.
    Narrator::Reader reader() const { return reader_; }

    void trigger(const Services& services) override;
    void controlHidden() override { stopReading(); }
    void controlCovered() override { stopReading(); }
    QString operationName() const override { return QStringLiteral("listen"); }

  signals:
    void bindingChanged();
    void listenStateChanged();
    // The topic was read to its end.
    void readingFinished();

  private:
    // Stops its reading, if it reads.
    void stopReading();
    QStringList texts_;
    QString language_;
    // The guide's narrator, from the first tap on: it outlives every scene.
    Narrator* narrator_ = nullptr;
    Narrator::Reader reader_ = Narrator::kNoReader;
};

}  // namespace platform::qt
