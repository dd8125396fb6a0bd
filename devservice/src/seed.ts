import { seedAdmins } from './admin/adminAccounts'
import { parseTagPath } from './records/tagPath'
import { hashPasswordSync } from './secrets'
import type { Announcement, TimeRecord, User } from './model'
import { DEFAULT_ZONE, addDays, dateInZone, wallToInstant } from './zoneTime'

export const DEMO_EMAIL = 'demo@velquora.test'
export const DEMO_NICKNAME = '演示用户'

// Hashing is slow on purpose; every reset would otherwise pay for it again.
const demoHashes = new Map<string, string>()

function demoHash(password: string): string {
  let hash = demoHashes.get(password)
  if (!hash) {
    hash = hashPasswordSync(password)
    demoHashes.set(password, hash)
  }
  return hash
}

// [days before today, start, end, content, tag path]
const RECORDS: [number, string, string, string, string][] = [
  [1, '08:30', '09:20', '背单词和听力练习', '学习/英语'],
  [1, '09:40', '12:00', '修复登录页验证码刷新的问题', '工作/开发'],
  [1, '14:00', '15:30', '需求评审会议', '工作/会议'],
  [1, '19:30', '20:15', '夜跑五公里', '健康/运动'],
  [2, '09:00', '11:45', '开发记录导出功能', '工作/开发'],
  [2, '13:30', '14:10', '午后读《原则》', '阅读'],
  [2, '20:00', '21:00', '英语口语练习', '学习/英语/口语'],
  [3, '10:00', '11:30', '整理本周周报', '工作/周报'],
  [3, '15:00', '17:00', '学习 TypeScript 泛型', '学习/编程'],
  [4, '07:00', '07:40', '晨间瑜伽', '健康/运动'],
  [4, '09:30', '12:00', '重构时间解析模块', '工作/开发'],
]

function minuteOf(hhmm: string): number {
  const [h, m] = hhmm.split(':').map(Number)
  return h! * 60 + m!
}

/** What seeding fills: the state, seen without the state module, which calls the seed on every reset. */
export interface SeedTarget {
  readonly demoPassword: string
  now(): number
  nextId(kind: 'user' | 'record'): number
  users: Map<number, User>
  records: Map<number, TimeRecord>
  announcements: Announcement[]
  communityUnread: Map<number, number>
}

export function seed(state: SeedTarget): void {
  const now = state.now()
  const today = dateInZone(now, DEFAULT_ZONE)
  const demo = {
    id: state.nextId('user'),
    email: DEMO_EMAIL,
    nickname: DEMO_NICKNAME,
    avatar: 'default',
    passwordHash: demoHash(state.demoPassword),
    emailVerified: true,
    timezone: DEFAULT_ZONE,
    settings: {},
    tagColors: {},
    role: 'user' as const,
    createdAt: new Date(wallToInstant(addDays(today, -30), DEFAULT_ZONE, 9 * 60)).toISOString(),
  }
  state.users.set(demo.id, demo)

  for (const [daysAgo, start, end, content, path] of RECORDS) {
    const date = addDays(today, -daysAgo)
    const startTime = new Date(wallToInstant(date, DEFAULT_ZONE, minuteOf(start))).toISOString()
    const record: TimeRecord = {
      id: state.nextId('record'),
      userId: demo.id,
      startTime,
      endTime: new Date(wallToInstant(date, DEFAULT_ZONE, minuteOf(end))).toISOString(),
      content,
      tags: [path.split('/')[0]!],
      hierarchicalTags: [parseTagPath(path)!],
      originalText: `${start}-${end} ${content} #${path}`,
      images: [],
      rating: 0,
      todoId: null,
      captureLocation: null,
      createdAt: startTime,
      updatedAt: startTime,
    }
    state.records.set(record.id, record)
  }

  state.announcements.push(
    {
      id: 1,
      title: '欢迎使用 Velquora',
      content: '用一句话记下刚才做了什么，时间线和分析会帮你看清时间去了哪里。',
      publisherName: 'Velquora 团队',
      publishedAt: new Date(now - 3 * 86_400_000).toISOString(),
      isActive: true,
    },
    {
      id: 2,
      title: '新功能：标签层级',
      content: '记录里写 #工作/开发 这样的标签，就能按层级统计时间。',
      publisherName: 'Velquora 团队',
      publishedAt: new Date(now - 86_400_000).toISOString(),
      isActive: true,
    },
  )
  state.communityUnread.set(demo.id, 2)
  seedAdmins(state, new Date(now - 200 * 86_400_000).toISOString())
}
