/*
 * Checks how the serial interface settings choose and open a port. TestPorts probes the configured
 * devices and then keeps or replaces the 1-based PortIndex. LoadInterfaceSettings reads the
 * settings file and probes through the opener it is given, and SaveInterfaceSettings writes the
 * values back. OpenLinkPort and OpenNmeaPort open the chosen device, each with its own line
 * settings. Scripted openers stand in for devices in most cases, and a pty pair serves the real
 * opener.
 */
#include <gtest/gtest.h>

#include "core/gps/posix_serial_port.h"
#include "core/gps/serial_interface.h"
#include "support/pty_pair.h"
#include "support/scripted_serial_ports.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ScriptedSerialPorts;

TEST(TestPorts, KeepsAnAvailableChoiceAndOtherwiseTakesTheFirstAvailablePort) {
    struct Case {
        const char* what;
        int stored;
        bool com1;
        bool com2;
        int expected;
    };
    // PortIndex counts from 1, with 0 meaning no port. A stored port that opens is kept; otherwise
    // the first port that opened is taken, so COM4 stored with both ports open gives 1.
    const Case cases[] = {
        {"COM2 stored, only COM1 opens", 2, true, false, 1},
        {"COM2 stored and opens", 2, true, true, 2},
        {"COM4 stored, COM1 opens", 4, true, true, 1},
        {"COM3 stored, only COM2 opens", 3, false, true, 2},
        {"COM4 stored, nothing opens", 4, false, false, 0},
        {"nothing stored, COM2 opens", 0, false, true, 2},
    };
    for (const Case& c : cases) {
        ScriptedSerialPorts ports;
        if (c.com1) {
            ports.Available("/dev/ttyUSB0");
        }
        if (c.com2) {
            ports.Available("/dev/ttyS0");
        }
        SerialInterface serial;
        serial.PortIndex = c.stored;
        TestPorts(serial, ports);
        EXPECT_EQ(serial.PortIndex, c.expected) << c.what;
        EXPECT_EQ(serial.PortAvailable[0].available, c.com1) << c.what;
        EXPECT_EQ(serial.PortAvailable[1].available, c.com2) << c.what;
        // COM3 and COM4 are never tried.
        EXPECT_EQ(ports.opened, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyS0"})) << c.what;
    }
}

TEST(TestPorts, KeepsWhyAPortIsNotAvailableAndTakesANetworkSourceAsAvailable) {
    ScriptedSerialPorts ports;
    // A failed open keeps its reason. A gpsd URL counts as available without being opened, so a
    // stored PortIndex of 2 stays.
    ports.Fails("/dev/ttyUSB0", PortOpenFailure::NotPermitted);
    SerialInterface serial;
    serial.portDevices[1] = "gpsd://localhost:2947";
    serial.PortIndex = 2;
    TestPorts(serial, ports);
    EXPECT_EQ(serial.PortAvailable[0].failure, PortOpenFailure::NotPermitted);
    EXPECT_TRUE(serial.PortAvailable[1].available);
    EXPECT_EQ(serial.PortIndex, 2);
    EXPECT_EQ(ports.opened, std::vector<std::string>{"/dev/ttyUSB0"});
}

TEST(InterfaceSettings, StartUpReadsTestsAndAlwaysTakesTheGarminModel) {
    testing::TempDir dir;
    const SettingsFile settings(dir / "Korvane.INI");
    testing::WriteFileBytes(settings.Path(),
                            "[SYSTEM]\nINTERFACE=com2\nDEVICE=MAGELLAN\n[PORTS]\nCOM2=/dev/gps\n");
    ScriptedSerialPorts ports;
    ports.Available("/dev/gps");
    // INTERFACE=com2 reads as PortIndex 2, and the DEVICE value MAGELLAN is replaced by GARMIN.
    SerialInterface serial = LoadInterfaceSettings(settings, ports);
    EXPECT_EQ(serial.PortIndex, 2);
    EXPECT_EQ(serial.DeviceModel, "GARMIN");
    EXPECT_EQ(serial.SelectedDevice(), "/dev/gps");

    // Nothing opens any more: shutdown writes no port.
    ScriptedSerialPorts none;
    // Reading the same file again with no device opening gives PortIndex 0, which is saved as an
    // empty INTERFACE value.
    serial = LoadInterfaceSettings(settings, none);
    EXPECT_EQ(serial.PortIndex, 0);
    SaveInterfaceSettings(settings, serial);
    const std::string text = testing::ReadFileBytes(settings.Path());
    EXPECT_NE(text.find("INTERFACE=\n"), std::string::npos) << text;
    // The key keeps the spelling it has in the file.
    EXPECT_NE(text.find("DEVICE=GARMIN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("COM2=/dev/gps\n"), std::string::npos) << text;

    // Without a DEVICE key (read as "Error") the model is the same.
    const SettingsFile empty(dir / "leer.ini");
    EXPECT_EQ(LoadInterfaceSettings(empty, none).DeviceModel, "GARMIN");
}

TEST(LinkAndNmeaPorts, OpenTheChosenDeviceWithTheirSpeedAnd8N1) {
    testing::PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    PosixSerialPortOpener opener;
    SerialInterface serial;
    serial.portDevices[0] = pty.Path();
    serial.PortIndex = 1;

    // The link port runs at 9600 baud and the NMEA port at 4800 baud, both with 8 data bits, no
    // parity and 1 stop bit.
    PortOpenResult link = OpenLinkPort(serial, opener);
    ASSERT_TRUE(link.port);
    EXPECT_EQ(link.port->ReadSettings(), (SerialSettings{9600, 8, SerialParity::None, 1}));
    // Open, the device is taken: the NMEA input could not have it at the same time.
    EXPECT_EQ(OpenNmeaPort(serial, opener).failure, PortOpenFailure::Busy);
    // CloseLinkPort empties the pointer it is given, and that is what lets the second call pass
    // without effect.
    CloseLinkPort(link.port);
    EXPECT_FALSE(link.port);
    CloseLinkPort(link.port); // closing twice does nothing

    PortOpenResult nmea = OpenNmeaPort(serial, opener);
    ASSERT_TRUE(nmea.port);
    EXPECT_EQ(nmea.port->ReadSettings(), (SerialSettings{4800, 8, SerialParity::None, 1}));
    CloseNmeaPort(nmea.port);

    // PortIndex 0 opens nothing, while a device path that does not exist is reported with the
    // Absent failure.
    serial.PortIndex = 0;
    EXPECT_FALSE(OpenLinkPort(serial, opener).port);
    serial.PortIndex = 2;
    serial.portDevices[1] = "/nicht/vorhanden";
    EXPECT_EQ(OpenLinkPort(serial, opener).failure, PortOpenFailure::Absent);
}

} // namespace
} // namespace korvane
