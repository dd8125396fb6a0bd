// A seeded sample of product users behind every console figure, so that totals, trends, shares and
// rankings all add up across endpoints. Built from a fixed seed and the current Beijing day, cached.
import { DEFAULT_ZONE, addDays, dateInZone, wallToInstant } from '../zoneTime'

export interface DayActivity {
  records: number
  minutes: number
  todosCreated: number
  todosDone: number
  reviews: number
  weeklyJournals: number
  dayThemes: number
  aiUses: number
  exports: number
  actions: number
  platform: string
}

export interface SampleUser {
  id: number
  nickname: string
  email: string
  /** Days before today (Beijing) the account was made; 0 = today. */
  joinedDay: number
  joinedAt: string
  platform: string
  device: 'desktop' | 'mobile' | 'tablet'
  source: string
  city: number
  /** By days before today. */
  days: Map<number, DayActivity>
  theme: string
  kanbanTheme: string
  todoView: string
  scenes: string[]
  checkinDays: number[]
  locationEnabled: boolean
}

export interface SamplePopulation {
  today: string
  users: SampleUser[]
}

export const SAMPLE_SIZE = 320
export const HISTORY_DAYS = 400

const FAMILY = ['王', '李', '张', '刘', '陈', '杨', '赵', '黄', '周', '吴', '徐', '孙', '马', '朱', '胡', '郭']
const GIVEN = ['晓', '明', '雨', '婷', '浩', '静', '子', '一', '思', '佳', '宇', '欣', '然', '辰', '悦', '航']
const PLATFORMS: [string, number][] = [
  ['web', 34], ['ios', 24], ['android', 16], ['miniprogram', 14], ['desktop-macos', 7], ['desktop-windows', 5],
]
const SOURCES: [string, number][] = [
  ['xiaohongshu', 22], ['baidu', 14], ['zhihu', 12], ['bilibili', 9], ['直接访问', 18], ['App / 小程序 / 未关联', 25],
]
const THEMES: [string, number][] = [['light', 40], ['dark', 26], ['sepia', 9], ['glass', 14], ['forest', 6], ['ocean', 5]]
const KANBAN: [string, number][] = [['classic', 30], ['paper', 18], ['mint', 12], ['night', 10], ['sunset', 8], ['mono', 6], ['sakura', 5], ['ink', 4]]
const TODO_VIEWS: [string, number][] = [['list', 50], ['kanban', 30], ['quadrant', 20]]
export const SCENES: [string, string][] = [
  ['study', '学生 / 备考'], ['work', '职场工作'], ['creator', '自媒体创作'], ['family', '家庭 / 育儿'],
  ['life', '日常生活'], ['custom', '自己设置'],
]

function mulberry32(seed: number): () => number {
  let a = seed >>> 0
  return () => {
    a = (a + 0x6d2b79f5) >>> 0
    let t = a
    t = Math.imul(t ^ (t >>> 15), t | 1)
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}

function pick<T>(rand: () => number, table: [T, number][]): T {
  const total = table.reduce((sum, [, w]) => sum + w, 0)
  let roll = rand() * total
  for (const [value, weight] of table) if ((roll -= weight) < 0) return value
  return table[table.length - 1]![0]
}

const cache = new Map<string, SamplePopulation>()

/** The sample as of the Beijing day of `now`; the same day always gives the same sample. */
export function samplePopulation(now: number): SamplePopulation {
  const today = dateInZone(now, DEFAULT_ZONE)
  const kept = cache.get(today)
  if (kept) return kept
  const rand = mulberry32(20260101)
  const users: SampleUser[] = []
  for (let i = 0; i < SAMPLE_SIZE; i++) {
    // Recent sign-ups are likelier: the product is growing.
    const joinedDay = Math.floor((HISTORY_DAYS - 1) * rand() ** 1.7)
    const engagement = rand()
    const activated = rand() < 0.74
    const platform = pick(rand, PLATFORMS)
    const days = new Map<number, DayActivity>()
    for (let d = joinedDay; d >= 0; d--) {
      const age = joinedDay - d
      const chance = age === 0 ? 0.95 : activated ? engagement * 0.85 * Math.exp(-age / (25 + 160 * engagement)) + 0.04 * engagement : 0
      if (rand() >= chance) continue
      const records = activated ? 1 + Math.floor(rand() * (2 + 6 * engagement)) : 0
      const todosCreated = Math.floor(rand() * 4 * engagement)
      days.set(d, {
        records,
        minutes: records * (20 + Math.floor(rand() * 70)),
        todosCreated,
        todosDone: Math.floor(todosCreated * rand()),
        reviews: activated && rand() < 0.3 * engagement + 0.05 ? 1 : 0,
        weeklyJournals: activated && rand() < 0.06 ? 1 : 0,
        dayThemes: activated && rand() < 0.2 ? 1 : 0,
        aiUses: rand() < 0.35 ? 1 + Math.floor(rand() * 3) : 0,
        exports: rand() < 0.03 ? 1 : 0,
        actions: 2 + records * 2 + todosCreated + Math.floor(rand() * 6),
        platform: rand() < 0.8 ? platform : pick(rand, PLATFORMS),
      })
    }
    const joinedDate = addDays(today, -joinedDay)
    const joinedAt = new Date(wallToInstant(joinedDate, DEFAULT_ZONE, 7 * 60 + Math.floor(rand() * 15 * 60))).toISOString()
    const sceneCount = rand() < 0.2 ? 0 : rand() < 0.6 ? 1 : 2
    const scenes = [...new Set(Array.from({ length: sceneCount }, () => SCENES[Math.floor(rand() * SCENES.length)]![0]))]
    users.push({
      id: 10_001 + i,
      nickname: `${FAMILY[Math.floor(rand() * FAMILY.length)]}${GIVEN[Math.floor(rand() * GIVEN.length)]}${GIVEN[Math.floor(rand() * GIVEN.length)]}`,
      email: `sample${String(i + 1).padStart(3, '0')}@example.test`,
      joinedDay,
      joinedAt,
      platform,
      device: platform.startsWith('desktop') || platform === 'web' ? (rand() < 0.85 ? 'desktop' : 'tablet') : 'mobile',
      source: pick(rand, SOURCES),
      city: Math.floor(rand() ** 1.5 * 24),
      days,
      theme: pick(rand, THEMES),
      kanbanTheme: pick(rand, KANBAN),
      todoView: pick(rand, TODO_VIEWS),
      scenes,
      checkinDays: [...days.keys()].filter(() => rand() < 0.3),
      locationEnabled: rand() < 0.35,
    })
  }
  const population = { today, users }
  cache.clear()
  cache.set(today, population)
  return population
}

/** A user's activity summed over days `from`..`to` before today (inclusive, from >= to). */
export function sumDays(user: SampleUser, from: number, to: number): DayActivity & { activeDays: number } {
  const total = { records: 0, minutes: 0, todosCreated: 0, todosDone: 0, reviews: 0, weeklyJournals: 0, dayThemes: 0, aiUses: 0, exports: 0, actions: 0, platform: user.platform, activeDays: 0 }
  for (const [day, a] of user.days) {
    if (day > from || day < to) continue
    total.activeDays++
    total.records += a.records
    total.minutes += a.minutes
    total.todosCreated += a.todosCreated
    total.todosDone += a.todosDone
    total.reviews += a.reviews
    total.weeklyJournals += a.weeklyJournals
    total.dayThemes += a.dayThemes
    total.aiUses += a.aiUses
    total.exports += a.exports
    total.actions += a.actions
  }
  return total
}

export function activeOn(user: SampleUser, day: number): boolean {
  return user.days.has(day)
}

export function activeWithin(user: SampleUser, from: number, to = 0): boolean {
  for (const day of user.days.keys()) if (day <= from && day >= to) return true
  return false
}
