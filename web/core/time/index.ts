export { SERVICE_OFFSET, applyOffsetRule, hasExplicitOffset, parseTimeValue, type TimeValue } from './offsetRule'
export { TIMEZONE_OPTIONS, type TimezoneOption } from './timezoneOptions'
export {
  FALLBACK_TIMEZONE,
  getDeviceTimezone,
  getUserTimezone,
  resolveUserTimezone,
  setUserZoneSource,
  type ZoneUser,
} from './userTimezone'
export { isValidTimeZone, resolveWallTime, zoneOffsetMinutes, zoneWallMs } from './zoneClock'
export { formatZoneLabel, getZoneOffsetDelta, zoneOffsetHours } from './zoneOffset'
export {
  INVALID_TIME_TEXT,
  NONEXISTENT_TIME_TEXT,
  isSameDayInZone,
  isoToZoneLocal,
  shiftKeepingDuration,
  zoneLocalToIso,
} from './zoneConversion'
export { addDays, dayMinuteToLocal, minutesToTime } from './calendarMath'
export { lookupMonthOrYear, monthBounds, yearBounds, type PeriodBounds } from './periodBounds'
export { formatFriendlyDate, formatLocalDate, isSameLocalDay, todayLocalDate, yesterdayLocalDate } from './localDate'
export { buildScheduleSlots, type PlannedTimes, type ScheduleSlot, type SlotBlock } from './scheduleSlots'
export { layoutDaySchedule, type DayScheduleItem, type ScheduledTodo } from './daySchedule'
