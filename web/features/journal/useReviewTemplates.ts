// The built-in presets and the user's own templates, one instance per panel or dialog.
import './journalTexts'
import { ref, shallowRef } from 'vue'
import { useI18n } from 'vue-i18n'
import { loggable } from '@/core/api/apiError'
import { reviewTemplatesApi, type ReviewTemplate } from '@/core/api/services/reviewTemplatesApi'

export interface PresetTemplate extends ReviewTemplate {
  isPreset: true
}

type Block = ['list' | 'paragraph', string]

const PRESETS: Array<{ id: number; name: string; blocks: Block[] }> = [
  { id: -1, name: 'daily', blocks: [['list', 'achievements'], ['list', 'reflection'], ['list', 'tomorrow']] },
  { id: -2, name: 'weekly', blocks: [['list', 'weekHighlights'], ['list', 'weekProblems'], ['list', 'nextWeekGoals']] },
  { id: -3, name: 'project', blocks: [['paragraph', 'background'], ['paragraph', 'execution'], ['list', 'lessons'], ['list', 'nextSteps']] },
]

const escape = (text: string) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')

export function useReviewTemplates() {
  const { t } = useI18n()
  const customTemplates = shallowRef<ReviewTemplate[]>([])
  const isLoading = ref(false)

  const presetTemplates = (): PresetTemplate[] =>
    PRESETS.map(({ id, name, blocks }) => ({
      id,
      isPreset: true,
      name: t(`dailyReviewEditor.templates.${name}`),
      content: blocks
        .map(([kind, heading]) => `<h4>${escape(t(`dailyReviewEditor.templates.${heading}`))}</h4>${kind === 'list' ? '<ul><li></li></ul>' : '<p></p>'}`)
        .join(''),
    }))

  async function fetchTemplates(): Promise<void> {
    isLoading.value = true
    try {
      const { data } = await reviewTemplatesApi.getAll()
      customTemplates.value = Array.isArray(data?.data) ? data.data : []
    } catch (e) {
      console.error('Error loading review templates:', loggable(e))
    } finally {
      isLoading.value = false
    }
  }

  async function createTemplate(name: string, content: string): Promise<ReviewTemplate | null> {
    try {
      const { data } = await reviewTemplatesApi.create({ name, content })
      if (data?.success !== true || !data.data) return null
      customTemplates.value = [data.data, ...customTemplates.value]
      return data.data
    } catch (e) {
      console.error('Error creating review template:', loggable(e))
      return null
    }
  }

  async function updateTemplate(id: number, name: string, content: string): Promise<boolean> {
    try {
      const { data } = await reviewTemplatesApi.update(id, { name, content })
      if (data?.success !== true || !data.data) return false
      const updated = data.data
      customTemplates.value = customTemplates.value.map((x) => (x.id === id ? updated : x))
      return true
    } catch (e) {
      console.error('Error updating review template:', loggable(e))
      return false
    }
  }

  async function removeTemplate(id: number): Promise<boolean> {
    try {
      const { data } = await reviewTemplatesApi.remove(id)
      if (data?.success !== true) return false
      customTemplates.value = customTemplates.value.filter((x) => x.id !== id)
      return true
    } catch (e) {
      console.error('Error deleting review template:', loggable(e))
      return false
    }
  }

  return { presetTemplates, customTemplates, isLoading, fetchTemplates, createTemplate, updateTemplate, removeTemplate }
}
