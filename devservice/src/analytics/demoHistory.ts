// Weeks of tagged, partly located records and finished todos for the demo account, so that the
// analytics pages have something to show. Only the running service seeds them (unit tests keep the
// small seed); every value follows from the day, so a reset gives the same history.
import { parseTagPath } from '../records/tagPath'
import type { State } from '../state'
import { newTodo } from '../todos/newTodo'
import { DEFAULT_ZONE, addDays, dateInZone, wallToInstant } from '../zoneTime'

const FIRST_DAY_BACK = 5
const LAST_DAY_BACK = 48

// [start minute, length in minutes, content, tag path]
const DAY_PLANS: [number, number, string, string][][] = [
  [[9 * 60, 150, '开发分析页面', '工作/开发/前端'], [14 * 60, 60, '周会', '工作/会议'], [20 * 60, 45, '听力练习', '学习/英语/听力/口语']],
  [[8 * 60 + 30, 40, '背单词', '学习/英语/词汇'], [10 * 60, 120, '接口联调', '工作/开发/后端'], [19 * 60, 50, '慢跑', '健康/运动']],
  [[9 * 60 + 30, 90, '需求评审', '工作/会议'], [13 * 60 + 30, 40, '读《原则》', '阅读'], [21 * 60, 30, '冥想', '健康/冥想']],
  [[7 * 60, 30, '晨间瑜伽', '健康/运动'], [9 * 60, 180, '重构数据层', '工作/开发/后端'], [20 * 60, 60, '口语陪练', '学习/英语/听力']],
  [[10 * 60, 100, '整理周报', '工作/周报'], [15 * 60, 90, '学习 TypeScript', '学习/编程'], [22 * 60, 25, '日记', '']],
  [[9 * 60, 120, '爬山', '生活/户外'], [15 * 60, 80, '做饭', '生活/家务']],
  [[10 * 60, 60, '读书会', '阅读'], [16 * 60, 45, '整理房间', '生活/家务']],
]

// A few cities the demo user works from; about half of the days carry a location.
const CITIES = [
  { label: '杭州', latitude: 30.2741, longitude: 120.1551 },
  { label: '上海', latitude: 31.2304, longitude: 121.4737 },
  { label: '北京', latitude: 39.9042, longitude: 116.4074 },
  { label: '成都', latitude: 30.5728, longitude: 104.0668 },
]

const TODOS: [string, number, boolean, number, string][] = [
  ['完成分析页原型', 1, true, 3, '工作/开发'],
  ['准备周会材料', 2, true, 1, '工作/会议'],
  ['英语听力 30 分钟', 2, false, 0.5, '学习/英语'],
  ['跑步 5 公里', 3, false, 1, '健康/运动'],
  ['读完《原则》第三章', 3, true, 1.5, '阅读'],
]

export function seedDemoHistory(state: State, userId: number): void {
  const today = dateInZone(state.now(), DEFAULT_ZONE)
  for (let back = FIRST_DAY_BACK; back <= LAST_DAY_BACK; back++) {
    const date = addDays(today, -back)
    const weekday = (new Date(`${date}T00:00:00Z`).getUTCDay() + 6) % 7
    const city = back % 2 === 0 ? CITIES[(back >> 1) % CITIES.length]! : null
    for (const [start, length, content, path] of DAY_PLANS[weekday]!) {
      const from = wallToInstant(date, DEFAULT_ZONE, start + (back % 3) * 10)
      const startTime = new Date(from).toISOString()
      const tag = path ? parseTagPath(path) : null
      const id = state.nextId('record')
      state.records.set(id, {
        id, userId, startTime, endTime: new Date(from + (length + (back % 4) * 5) * 60_000).toISOString(),
        content, tags: tag ? [tag.primary] : [], hierarchicalTags: tag ? [tag] : [],
        originalText: `${content}${path ? ` #${path}` : ''}`, images: [], rating: back % 5 === 0 ? 4 : 0, todoId: null,
        captureLocation: city ? { ...city, accuracy: 30, capturedAt: startTime } : null,
        createdAt: startTime, updatedAt: startTime,
      })
    }
  }
  // The tag registry holds every path the history uses, with its ancestors.
  const registry = new Set<string>()
  for (const r of state.recordsOf(userId)) {
    for (const t of r.hierarchicalTags) {
      const levels = t.full.split('/').slice(0, 3)
      levels.forEach((_, i) => registry.add(levels.slice(0, i + 1).join('/')))
    }
  }
  const user = state.users.get(userId)!
  user.settings = { ...user.settings, customTags: [...registry] }

  TODOS.forEach(([title, priority, isImportant, estimatedTime, tag], i) => {
    const taskDate = addDays(today, -(FIRST_DAY_BACK + i * 3))
    const completedAt = new Date(wallToInstant(taskDate, DEFAULT_ZONE, 18 * 60)).toISOString()
    const todo = newTodo(state, userId, {
      title, priority, isImportant, estimatedTime, actualTime: estimatedTime * (i % 2 ? 1.3 : 0.9), tags: [tag], taskDate,
      status: 'completed', completedAt,
    })
    state.todos.set(todo.id, todo)
    // The day's record on that tag is the work done for it.
    const root = tag.split('/')[0]!
    const linked = [...state.records.values()].find(r => r.userId === userId && r.todoId === null
      && dateInZone(Date.parse(r.startTime), DEFAULT_ZONE) === taskDate && r.tags[0] === root)
    if (linked) linked.todoId = todo.id
  })
}
