#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace pendix {

// The about box: name, version and what the program does.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* padre = nullptr);

    void Form_Load();
    void cmdOK_Click();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace pendix
