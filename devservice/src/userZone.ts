import type { User } from './state'
import { DEFAULT_ZONE, isValidZone } from './zoneTime'

/** The zone that cuts the user's days: the settings' choice, else the account's own, else Beijing. */
export function userZone(user: User): string {
  const chosen = user.settings.timezone
  if (isValidZone(chosen)) return chosen
  return isValidZone(user.timezone) ? user.timezone : DEFAULT_ZONE
}
