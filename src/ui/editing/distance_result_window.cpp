/*
 * Lays out the distance result: a grid of caption and value labels for the two points, the path
 * length, the great circle distance and the course, over a Close and a Help button. The values are
 * read from the model once, in the constructor, and never updated afterwards.
 */
#include "ui/editing/distance_result_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

DistanceResultWindow::DistanceResultWindow(const DistanceResultModel& result, QWidget* parent)
    : FormDialog(DistanceResultModel::kCaption, DistanceResultModel::kHelpContext, parent) {
    QFont bold = font();
    // 8-point bold, set on the dialog so every label inherits it.
    bold.setPointSize(8);
    bold.setBold(true);
    setFont(bold);

    auto* grid = new QGridLayout;
    int row = 0;
    // Each line takes the next grid row with two labels named Label<name> and Value<name>; the
    // pair is returned so the caller can hide them.
    const auto addLine = [&](const char* name, std::string_view caption, const std::string& value) {
        auto* label = new QLabel(FromUtf8(caption), this);
        label->setObjectName(QStringLiteral("Label%1").arg(QLatin1String(name)));
        auto* text = new QLabel(FromUtf8(value), this);
        text->setObjectName(QStringLiteral("Value%1").arg(QLatin1String(name)));
        grid->addWidget(label, row, 0);
        grid->addWidget(text, row, 1);
        ++row;
        return std::pair{label, text};
    };
    const auto addHeading = [&](const char* name, std::string_view caption) {
        auto* heading = new QLabel(FromUtf8(caption), this);
        heading->setObjectName(QStringLiteral("Label%1").arg(QLatin1String(name)));
        QFont underlined = heading->font();
        underlined.setUnderline(true);
        heading->setFont(underlined);
        // A heading spans both columns, and the row counter moves past it just as for a line.
        grid->addWidget(heading, row++, 0, 1, 2);
    };
    addHeading("Point1", DistanceResultModel::kPoint1Label);
    addLine("Lat1", DistanceResultModel::kLatitudeLabel, result.Latitude1());
    addLine("Lon1", DistanceResultModel::kLongitudeLabel, result.Longitude1());
    addHeading("Point2", DistanceResultModel::kPoint2Label);
    addLine("Lat2", DistanceResultModel::kLatitudeLabel, result.Latitude2());
    addLine("Lon2", DistanceResultModel::kLongitudeLabel, result.Longitude2());
    const auto [pathLabel, pathValue] =
        addLine("Path", DistanceResultModel::kPathLengthLabel, result.PathLength());
    // The path row is always built; both its labels are hidden when the model leaves the path
    // length out.
    pathLabel->setVisible(result.PathLengthShown());
    pathValue->setVisible(result.PathLengthShown());
    addLine("GreatCircle", DistanceResultModel::kGreatCircleLabel, result.GreatCircle());
    addLine("Course", DistanceResultModel::kCourseLabel, result.Course());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* close =
        AddButton(buttons, "Button1", std::string(DistanceResultModel::kCloseButton).c_str());
    close->setDefault(true);
    // accept closes the window.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    AddHelpButton(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void DistanceResultWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // Centred each time the window is shown.
    CentreOnScreen();
}

} // namespace korvane
