// The shape of every key the front end writes into a user's `settings`. A key this table does not
// know is refused: the container is open on the wire, but nothing else may grow in it unseen.
import { isValidZone } from './zoneTime'

export const TAG_LIST_MAX = 500
export const TAG_PATH_MAX = 50

type Check = (value: unknown) => string | null

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v)

const bool = (label: string): Check => v => (typeof v === 'boolean' ? null : `${label}必须是布尔值`)

const object = (label: string, nullable = false): Check => v =>
  isObject(v) || (nullable && v === null) ? null : `${label}格式不正确`

function tagList(label: string): Check {
  return v => {
    if (!Array.isArray(v)) return `${label}格式不正确`
    if (v.length > TAG_LIST_MAX) return `${label}不能超过${TAG_LIST_MAX}个`
    if (v.some(tag => typeof tag !== 'string' || tag.length > TAG_PATH_MAX)) return `${label}中的每个标签必须是不超过${TAG_PATH_MAX}个字符的文本`
    return null
  }
}

const timezone: Check = v => (v === null || v === '' || v === 'auto' || isValidZone(v) ? null : '无效的时区')

const openRecord: Check = v => {
  if (v === null) return null
  return isObject(v) && typeof v.startTime === 'string' && typeof v.content === 'string' ? null : '进行中的记录格式不正确'
}

const locationCapture: Check = v => {
  if (!isObject(v) || typeof v.enabled !== 'boolean') return '位置记录设置格式不正确'
  if (Object.keys(v).some(key => key !== 'enabled' && key !== 'consentedAt')) return '位置记录设置格式不正确'
  return v.consentedAt === undefined || typeof v.consentedAt === 'string' ? null : '位置记录设置格式不正确'
}

const reminderInterval: Check = v =>
  typeof v === 'number' && Number.isFinite(v) && v > 0 ? null : '提醒间隔必须是正数'

const SETTINGS: Record<string, Check> = {
  timezone,
  customTags: tagList('标签列表'),
  archivedTags: tagList('归档标签列表'),
  locationCapture,
  onboardingCompleted: bool('新手引导状态'),
  sceneProfile: object('使用场景', true),
  openRecord,
  aiSummaryPrefs: object('AI 总结偏好'),
  darkMode: bool('深色模式'),
  autoSave: bool('自动保存'),
  reminder: bool('提醒开关'),
  reminderInterval,
}

/** Why these settings are refused, or null when every key has its shape. */
export function settingsRefusal(settings: unknown): string | null {
  if (!isObject(settings)) return '设置格式不正确'
  for (const [key, value] of Object.entries(settings)) {
    const check = SETTINGS[key]
    if (!check) return `未知的设置项：${key}`
    const refusal = check(value)
    if (refusal) return refusal
  }
  return null
}
