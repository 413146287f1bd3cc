/*
 * Exercises the serial-interface dialog in two ways. The first test drives InterfaceDialogModel
 * directly over a ScriptedSerialPorts, which decides which device paths open and why the others
 * fail. The second runs Haupt's interface command with scripted dialog steps and reads back what
 * shutdown writes to the settings file. Ports are numbered from 1 in the model, while portDevices
 * is indexed from 0, so port 2 is portDevices[1].
 */
#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "core/gps/interface_dialog_model.h"
#include "support/haupt_fixture.h"
#include "support/scripted_serial_ports.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ScriptedSerialPorts;

TEST(InterfaceDialogModel, ShowsEachDeviceWithWhetherItOpensAndEnablesTheAvailablePorts) {
    ScriptedSerialPorts ports;
    // The status texts below show port 1 opening ttyUSB0, port 2 refused ttyS0 for lack of
    // permission, port 3 finding ttyUSB1 busy, and port 4 with nothing present.
    ports.Available("/dev/ttyUSB0").Fails("/dev/ttyS0", PortOpenFailure::NotPermitted);
    ports.Fails("/dev/ttyUSB1", PortOpenFailure::Busy);
    SerialInterface serial;
    serial.PortIndex = 2;
    InterfaceDialogModel model(serial, ports);
    model.Activate();
    EXPECT_TRUE(model.PortEnabled(1));
    EXPECT_FALSE(model.PortEnabled(2));
    // The stored COM2 is not available: the test moved the choice to COM1.
    EXPECT_TRUE(model.PortChecked(1));
    EXPECT_EQ(model.DevicePath(2), "/dev/ttyS0");
    EXPECT_EQ(model.StatusText(1), "verfügbar");
    EXPECT_EQ(model.StatusText(2), "keine Berechtigung (der Benutzer gehört nicht zur Gruppe \"dialout\")");
    EXPECT_EQ(model.StatusText(3), "belegt (ein anderes Programm verwendet das Gerät)");
    EXPECT_EQ(model.StatusText(4), "nicht vorhanden");
    EXPECT_FALSE(model.PortEnabled(3)); // COM3 and COM4 cannot be chosen

    // A device that opens makes its port available; one that does not takes the choice away.
    ports.Available("/dev/gps");
    model.SetDevicePath(2, "/dev/gps");
    EXPECT_TRUE(model.PortEnabled(2));
    model.Choose(2);
    EXPECT_TRUE(model.PortChecked(2));
    // Once the chosen port's device stops opening, no port is checked, not even the available port
    // 1, so OK then stores PortIndex 0.
    model.SetDevicePath(2, "/dev/weg");
    EXPECT_FALSE(model.PortChecked(2));
    EXPECT_FALSE(model.PortChecked(1));
    model.SetDevicePath(1, "gpsd://localhost:2947");
    EXPECT_EQ(model.StatusText(1), "Netzwerkquelle (nur NMEA)");

    model.Ok();
    EXPECT_TRUE(model.Result());
    EXPECT_EQ(model.Interface().PortIndex, 0);
    EXPECT_EQ(model.Interface().portDevices[1], "/dev/weg");
    // The model works on its own interface: the SerialInterface passed in still holds the old
    // device for port 2.
    EXPECT_EQ(serial.portDevices[1], "/dev/ttyS0");
}

class InterfaceCommandTest : public testing::HauptFixture {};

TEST_F(InterfaceCommandTest, OkTakesTheChoiceAndTheDevicesCancelKeepsThePortEvenIfItIsGone) {
    ports_.Available("/dev/ttyUSB0").Available("/dev/ttyS0");
    testing::WriteFileBytes(path_, "[SYSTEM]\nINTERFACE=COM2\n");
    Haupt& haupt = Started();
    ASSERT_EQ(haupt.State().serial.PortIndex, 2);

    // Clicks port 1 and types a device into port 3's field, which lands in portDevices[2].
    dialogs_.ExpectInterfaceDialog(
        {DialogStep::Click(1), DialogStep::Type(3, "/dev/ttyACM0"), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdInterfaceDialog);
    EXPECT_EQ(haupt.State().serial.PortIndex, 1);
    EXPECT_EQ(haupt.State().serial.portDevices[2], "/dev/ttyACM0");

    // COM1 is gone now; Cancel keeps it.
    ports_.Fails("/dev/ttyUSB0", PortOpenFailure::Absent);
    dialogs_.ExpectInterfaceDialog({DialogStep::Help(), DialogStep::Cancel()});
    haupt.ExecuteCommand(kCmdInterfaceDialog);
    EXPECT_EQ(haupt.State().serial.PortIndex, 1);
    EXPECT_EQ(dialogs_.HelpRequests(), std::vector<int>{404});

    // With no port available, OK leaves none chosen; shutdown writes it so.
    ports_.Fails("/dev/ttyS0", PortOpenFailure::Busy);
    dialogs_.ExpectInterfaceDialog({DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdInterfaceDialog);
    EXPECT_EQ(haupt.State().serial.PortIndex, 0);
    ASSERT_TRUE(haupt.FormCloseQuery());
    const std::string text = testing::ReadFileBytes(path_);
    EXPECT_NE(text.find("INTERFACE=\n"), std::string::npos);
    EXPECT_NE(text.find("COM3=/dev/ttyACM0\n"), std::string::npos);
}

} // namespace
} // namespace korvane
