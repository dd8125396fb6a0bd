// The focus dialog's own lines, as pure functions of what the store holds.
import { pad2 } from '@/core/time/wallClock'
import { zoneWallMs } from '@/core/time/zoneClock'
import type { FocusMode, FocusTarget, PomodoroPhase } from '../timer/focusTypes'

export const MODE_CHOICES: ReadonlyArray<{ mode: FocusMode; label: string }> = [
  { mode: 'free', label: '自由计时' },
  { mode: 'pomodoro', label: '番茄钟' },
  { mode: 'custom', label: '倒计时' },
]

/** Custom lengths in minutes; the first is the five-second test length. */
export const CUSTOM_CHOICES = [5 / 60, 15, 25, 30, 45, 60, 90] as const
export const TEST_LENGTH_TITLE = '测试用：5 秒后自动结束并响铃（不生成时间记录）'

export const PHASE_NAMES: Record<PomodoroPhase, string> = { work: '专注中', 'short-break': '短休息', 'long-break': '长休息' }

/** A free-mode limit: under an hour in minutes, else in hours. */
export const limitLabel = (minutes: number) => (minutes < 60 ? `${minutes}分钟` : `${Math.round((minutes / 60) * 100) / 100}小时`)

/** A custom length as the idle line reads it: "25 分钟", or "5 秒" under a minute. */
export const customLengthLabel = (minutes: number) => (minutes < 1 ? `${Math.round(minutes * 60)} 秒` : `${minutes} 分钟`)

/** A custom length as its button reads it. */
export const customChoiceLabel = (minutes: number) => (minutes < 1 ? `${Math.round(minutes * 60)}秒` : String(minutes))

export const freeLimitNote = (limit: number, longest: number) =>
  `本轮最长 ${limitLabel(limit)}（最高 ${limitLabel(longest)}） · 到时自动停止并记录，可选择继续下一轮`

export function idleLine(mode: FocusMode, freeLimitMinutes: number, workCount: number, customMinutes: number): string {
  if (mode === 'free') return `到 ${limitLabel(freeLimitMinutes)} 自动记录到时间线`
  if (mode === 'pomodoro') return `准备好就开始第 ${workCount + 1} 个番茄`
  return `倒计时 ${customLengthLabel(customMinutes)}`
}

export function runningLine(paused: boolean, workAccMs: number, mode: FocusMode, freeLimitMinutes: number): string {
  const limit = mode === 'free' ? ` · 上限 ${limitLabel(freeLimitMinutes)}` : ''
  return `${paused ? '已暂停 · ' : ''}累计工作 ${Math.floor(workAccMs / 60_000)} 分钟${limit}`
}

export const targetTitle = (target: FocusTarget | null | undefined) => target?.title?.trim() || '自由专注'

/** "快捷记录" for a quick record, "来自待办" for any other target, nothing for free focus. */
export function targetBadge(target: FocusTarget | null | undefined): string {
  if (!target) return ''
  return target.source === 'quick_record' ? '快捷记录' : '来自待办'
}

export interface RestoreLines {
  line: string
  overlong: boolean
}

/** The restore prompt's sentence, its start read in the user's zone. */
export function restoreLines(target: FocusTarget | null, privacyOn: boolean, startMs: number, elapsedMs: number, zone: string): RestoreLines {
  const wall = new Date(zoneWallMs(startMs, zone))
  const title = privacyOn ? '此前的专注' : targetTitle(target)
  const when = `${wall.getUTCMonth() + 1}月${wall.getUTCDate()}日 ${pad2(wall.getUTCHours())}:${pad2(wall.getUTCMinutes())}`
  const minutes = Math.round(elapsedMs / 60_000)
  return { line: `「${title}」开始于 ${when}，已计时 ${minutes} 分钟。`, overlong: elapsedMs / 60_000 > 720 }
}

export interface PrivacyStateInput {
  isRunning: boolean
  paused: boolean
  pendingRestore: boolean
  mode: FocusMode
  phase: PomodoroPhase
}

export function privacyStateLine(s: PrivacyStateInput): string {
  if (s.isRunning && s.paused) return '已暂停'
  if (s.pendingRestore) return '发现未结束的专注'
  if (!s.isRunning) return '本轮已结束'
  if (s.mode === 'pomodoro') return PHASE_NAMES[s.phase]
  return s.mode === 'custom' ? '倒计时专注中' : '自由专注中'
}

export function privacyBodyLine(isRunning: boolean, pendingRestore: boolean): string {
  if (isRunning) return '专注任务、标签和页面内容不会显示'
  if (pendingRestore) return '上次专注内容已隐藏，验证退出码后可处理恢复记录'
  return '专注记录已处理，验证退出码后可返回页面'
}

export function privacyButtonTitle(enabled: boolean, running: boolean): string {
  if (!enabled) return '可在设置中启用专注隐私屏'
  return running ? '进入专注隐私屏' : '开始专注后自动进入隐私屏'
}
