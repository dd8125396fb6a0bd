// What the owner's today workbench shows from its two answers.

export interface WorkbenchAnswer {
  date?: string
  generatedAt?: string
  summary?: Record<string, number | null | undefined>
  platforms?: { id: string; label: string; users: number }[]
  unavailable?: string[]
}

export interface SceneAnswer {
  period?: string
  date?: string
  first?: { id: string; label: string; users: number }[]
}

export type SceneState = { ok: true; scenes: NonNullable<SceneAnswer['first']> } | { ok: false; message: string }

export function sceneState(scenes: { value?: SceneAnswer; failed?: boolean }, workbenchDate: string | undefined): SceneState {
  if (scenes.failed || !scenes.value) return { ok: false, message: '今日场景统计暂未取得，请确认后端已更新后重试。' }
  if (scenes.value.period !== 'today') return { ok: false, message: '今日场景口径尚未就绪' }
  if (workbenchDate && scenes.value.date !== workbenchDate) return { ok: false, message: '场景日期已切换，请刷新重试。' }
  return { ok: true, scenes: Array.isArray(scenes.value.first) ? scenes.value.first : [] }
}

export function missingSourcesText(unavailable: unknown): string {
  const names = Array.isArray(unavailable) ? unavailable.filter((n): n is string => typeof n === 'string' && n !== '') : []
  return names.length ? `部分数据源未就绪（${names.join('、')}），人数仅包含已就绪数据源，缺失指标显示 —。` : ''
}
