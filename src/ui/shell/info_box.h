#pragma once

#include <QDialog>

namespace korvane {

// The information box (TInfo): Korvane's emblem, its name and version, and "OK".
class TInfo : public QDialog {
    Q_OBJECT
public:
    explicit TInfo(QWidget* parent = nullptr);
};

// The credits box (TCredit): who Korvane thanks, in a read-only text, and "OK".
class TCredit : public QDialog {
    Q_OBJECT
public:
    explicit TCredit(QWidget* parent = nullptr);
};

} // namespace korvane
