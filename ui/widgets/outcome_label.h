// The status strip's line: a short summary of the last run that always fits,
// whose press or click opens the whole outcome; while there is none, what is
// selected. A screen reader reads the line as the strip's name.
#pragma once

#include <QLabel>
#include <QString>

namespace tarnex {

class OutcomeLabel : public QLabel {
    Q_OBJECT

  public:
    explicit OutcomeLabel(QWidget* parent = nullptr);

    // The last run's summary and the whole of its outcome.
    void SetOutcome(const QString& summary, const QString& details);
    // Forgets the outcome: a new run or another directory.
    void ClearOutcome();
    bool HasOutcome() const { return !details_.isEmpty(); }
    const QString& Details() const { return details_; }
    // What the line says while no outcome is shown.
    void SetIdleText(const QString& text);

  signals:
    // The line was pressed or clicked while it shows an outcome.
    void OutcomeRequested();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Show(const QString& text);

    QString summary_;
    QString details_;
    QString idle_;
};

}  // namespace tarnex
