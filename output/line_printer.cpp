#include "line_printer.h"

TLinePrinter::TLinePrinter(QObject *owner) : QObject(owner) {}
