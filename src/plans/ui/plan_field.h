#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class TTranslatedTexts;

// A device's download plan: the "Template" box of ready-made plans, the plan field that takes
// only the notation's characters, where an invalid plan breaks, and the next download time.
class TPlanField : public QWidget {
    Q_OBJECT
public:
    explicit TPlanField(QWidget* parent = nullptr);

    // Shows the stored plan (its template when it has one) and, when runs, its next time.
    void Load(const QString& plan, bool on, bool runs);
    // The edited plan; an invalid one is never stored.
    QString Plan() const;
    bool IsValid() const;
    // Automatic downloading as the device's boxes say now: on, the field takes typing while no
    // template is chosen; runs (on, with the network service), the next time shows.
    void SetAutomatic(bool on, bool runs);

    QComboBox* TemplateBox() const { return FTemplate; }
    QLineEdit* PlanEdit() const { return FPlan; }
    QLabel* PlanStatus() const { return FStatus; }
    QLabel* NextTimeLabel() const { return FNextTime; }

signals:
    // A valid plan was typed or chosen.
    void Edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLayout* CreatePlanRow();
    void TemplateChosen(int entry);
    void UpdateEnabled();
    void Check();
    void ShowNextTime(bool runs, const QString& plan);

    TTranslatedTexts* FTexts;
    QComboBox* FTemplate;
    QLineEdit* FPlan;
    QLabel* FStatus;
    QLabel* FNextTime;
    bool FOn = false;
    bool FRuns = false;
    QString FStoredPlan;
    bool FStoredRuns = false;
};
