// A day's title and importance level as a form: read from the stored theme, saved or deleted back,
// and filled by the title generator on demand. While the form is untouched it follows the stored
// theme, so a title stored meanwhile (the automatic title after a save) shows in it and is not
// deleted by the next save of a form that still read blank.
import { ref, watch } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useDayThemeStore } from './dayTheme.store'

export const TITLE_MAX = 50

export function useDayTitle(date: () => string) {
  const themes = useDayThemeStore()
  const title = ref('')
  const level = ref(0)
  const aiFlag = ref(false)
  const generating = ref(false)

  /** Back to the stored theme of the day. */
  function reset(): void {
    const info = themes.getThemeInfoByDate(date())
    title.value = info?.theme ?? ''
    level.value = info?.level ?? 0
    aiFlag.value = info?.is_ai_generated ?? false
  }

  // A form that still equals the theme stored before the change is untouched.
  watch(() => themes.getThemeInfoByDate(date()), (_now, before) => {
    if (title.value === (before?.theme ?? '') && level.value === (before?.level ?? 0)) reset()
  })

  async function load(): Promise<void> {
    const day = date()
    if (!themes.getThemeInfoByDate(day)) await themes.fetchTheme(day).catch(() => null)
    if (day === date()) reset()
  }

  /** A non-blank title is stored with the AI flag and level; a blank one deletes a stored theme. */
  async function save(day = date()): Promise<boolean> {
    try {
      if (title.value.trim()) await themes.setTheme(day, title.value.trim(), aiFlag.value, level.value)
      else if (themes.getThemeInfoByDate(day)?.theme || themes.getThemeInfoByDate(day)?.level) await themes.deleteTheme(day)
      return true
    } catch {
      NotificationManager.showError('保存主题失败')
      return false
    }
  }

  async function generate(content: string): Promise<void> {
    if (generating.value) return
    const day = date()
    generating.value = true
    try {
      const answer = await themes.generateAITheme(day, content)
      const text = (answer?.theme || answer?.suggestion || '').trim()
      if (!text) throw new Error('empty title')
      if (day !== date()) return
      title.value = text.slice(0, TITLE_MAX)
      aiFlag.value = true
      NotificationManager.showSuccess('AI 标题已生成，你可以继续修改')
    } catch {
      NotificationManager.showError('生成标题失败，请稍后重试')
    } finally {
      generating.value = false
    }
  }

  const typed = () => (aiFlag.value = false)
  const untitled = (day = date()) => !title.value.trim() && !themes.hasThemeForDate(day)

  return { title, level, aiFlag, generating, reset, load, save, generate, typed, untitled }
}
