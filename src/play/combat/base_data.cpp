#include "play/combat/base_data.h"

#include "engine/content/register.h"

namespace tf {

void Base_Data::SetHpCurrent(float value) {
  hp = std::min(value, maxHp);
  onHpChanged(hp, maxHp);
}

void Base_Data::Fill(float maximum) {
  maxHp = maximum;
  SetHpCurrent(maximum);
}

REGISTER(Base_Data);

}  // namespace tf
