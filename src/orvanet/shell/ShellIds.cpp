#include "ShellIds.h"

namespace shell {

const char kAppTitle[] = "Orvane";
const char kFileFilter[] = "Orvanet Files (*.air)|*.air||";
const char kFileExt[] = "air";
const char kIdlePrompt[] = "ﾍﾙﾌﾟを表示するには [F1] を押してください。";
const char kUnitKcal[] = "Kcal 単位";
const char kUnitSi[] = "SI (kW) 単位";

}  // namespace shell
