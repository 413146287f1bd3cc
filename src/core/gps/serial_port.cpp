/*
 * Gives the German reason text for a failed port open. Named failures have fixed texts; Other is
 * built from the errno value through SystemErrorText.
 */
#include "core/gps/serial_port.h"

#include "core/base/system_error_text.h"

namespace korvane {

std::string PortOpenFailureText(PortOpenFailure failure, int error) {
    switch (failure) {
    case PortOpenFailure::None:
        return "verfügbar";
    case PortOpenFailure::Busy:
        return "belegt (ein anderes Programm verwendet das Gerät)";
    case PortOpenFailure::NotPermitted:
        return "keine Berechtigung (der Benutzer gehört nicht zur Gruppe \"dialout\")";
    case PortOpenFailure::Absent:
        return "nicht vorhanden";
    case PortOpenFailure::NotSerial:
        return "keine serielle Schnittstelle";
    case PortOpenFailure::Other:
        break;
    }
    // A value outside the listed enumerators also reaches this line.
    return "nicht verfügbar (" + SystemErrorText(error) + ")";
}

} // namespace korvane
