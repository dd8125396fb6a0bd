// Day themes cached per date; every entry's level reads 0 and absent alike, as null.
import { defineStore } from 'pinia'
import { computed, ref } from 'vue'
import { apiErrorText, loggable } from '@/core/api/apiError'
import { dayThemesApi, type DayTheme } from '@/core/api/services/dayThemesApi'
import { onAccountChange } from '@/core/stores/accountChange'

type ThemeFields = Partial<Pick<DayTheme, 'theme' | 'is_ai_generated' | 'level'>> | null | undefined

function entry(date: string, fields: ThemeFields): DayTheme {
  const level = Number(fields?.level)
  return {
    date,
    theme: typeof fields?.theme === 'string' ? fields.theme : '',
    is_ai_generated: fields?.is_ai_generated === true,
    level: Number.isInteger(level) && level >= 1 && level <= 3 ? level : null,
  }
}

export const useDayThemeStore = defineStore('dayTheme', () => {
  const themes = ref(new Map<string, DayTheme>())
  const loading = ref(false)
  const error = ref<string | null>(null)
  // As with reviews: a new account gets a new map; a late answer for the old one lands in the old map.
  onAccountChange(() => {
    themes.value = new Map()
    error.value = null
  })

  const getThemeInfoByDate = (date: string) => themes.value.get(date) ?? null
  const getThemeByDate = (date: string) => themes.value.get(date)?.theme || null
  const hasThemeForDate = (date: string) => !!themes.value.get(date)?.theme
  const getDatesWithThemes = computed(() => [...themes.value.values()].filter((t) => t.theme).map((t) => t.date))
  const getThemeLevelByDate = (date: string) => themes.value.get(date)?.level ?? null

  async function run<T>(fallback: string, work: () => Promise<T>): Promise<T> {
    loading.value = true
    error.value = null
    try {
      return await work()
    } catch (e) {
      error.value = apiErrorText(e, fallback)
      console.error(`${fallback}:`, loggable(e))
      throw e
    } finally {
      loading.value = false
    }
  }

  const fetchTheme = (date: string) =>
    run('获取日主题失败', async () => {
      const held = themes.value
      const stored = entry(date, await dayThemesApi.getTheme(date))
      held.set(date, stored)
      return stored
    })

  const fetchThemeRange = (start: string, end: string) =>
    run('获取日主题范围失败', async () => {
      const held = themes.value
      const map = (await dayThemesApi.getThemeRange(start, end)) as Record<string, ThemeFields>
      if (map && typeof map === 'object') for (const [date, fields] of Object.entries(map)) held.set(date, entry(date, fields))
      return map
    })

  const setTheme = (date: string, theme: string, isAiGenerated = false, level: number | null = null) =>
    run('设置日主题失败', async () => {
      const held = themes.value
      const stored = entry(date, await dayThemesApi.setTheme(date, theme, isAiGenerated, level))
      held.set(date, stored)
      return stored
    })

  const deleteTheme = (date: string) =>
    run('删除日主题失败', async () => {
      await dayThemesApi.deleteTheme(date)
      themes.value.delete(date)
    })

  const clearTheme = (date: string) => setTheme(date, '')

  const generateAITheme = (date: string, content = '') => run('AI生成主题失败', () => dayThemesApi.generateAITheme(date, content))

  const clearError = () => (error.value = null)
  function clearAllThemes(): void {
    themes.value.clear()
    error.value = null
    loading.value = false
  }

  return {
    themes, loading, error,
    getThemeByDate, getThemeInfoByDate, hasThemeForDate, getDatesWithThemes, getThemeLevelByDate,
    fetchTheme, fetchThemeRange, setTheme, deleteTheme, clearTheme, generateAITheme, clearError, clearAllThemes,
  }
})
