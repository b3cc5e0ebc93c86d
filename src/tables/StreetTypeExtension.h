#pragma once

#include "protocol/Forward.h"

#include <QString>

/// The texts of a street, which is a level of difficulty. None and Max have none.
namespace StreetTypeExtension {

QString ToName(StreetType streetType);
QString ToDescription(StreetType streetType);
QString GetImgName(StreetType streetType);

} // namespace StreetTypeExtension
