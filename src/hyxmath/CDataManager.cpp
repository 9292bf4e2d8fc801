#include "CDataManager.h"

CDataManager::CDataManager() = default;

CDataManager::~CDataManager() = default;
