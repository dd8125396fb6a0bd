// The usage scenes a new account may pick, and what picking them adds.

export type SceneId = 'study' | 'work' | 'creator' | 'family' | 'life' | 'custom'

export interface UsageScene {
  id: SceneId
  name: string
  /** A Bootstrap icon name: the scene's picture. */
  picture: string
  description: string
  tags: readonly string[]
  example: string
}

/** The stored choice, as the service answers it. */
export interface SceneProfile {
  current?: { choice?: 'selected' | 'skipped'; scenes?: string[] }
  revision?: number
  [key: string]: unknown
}

export const MAX_SCENES = 2
export const FALLBACK_EXAMPLE = '今天读了半小时书'

export const usageScenes: readonly UsageScene[] = [
  { id: 'study', name: '学生 / 备考', picture: 'bi-mortarboard', description: '看清学习投入，安排复习节奏', tags: ['上课', '自习', '刷题', '阅读', '休息'], example: '今天下午刷了一个小时数学题' },
  { id: 'work', name: '职场工作', picture: 'bi-briefcase', description: '记录项目、会议和自己的成长', tags: ['工作', '项目', '会议', '沟通', '学习'], example: '上午九点到十点开项目会' },
  { id: 'creator', name: '自媒体创作', picture: 'bi-camera-reels', description: '从选题到发布，看见创作的每一步', tags: ['选题', '写作', '拍摄', '剪辑', '运营'], example: '刚剪了四十分钟视频' },
  { id: 'family', name: '家庭 / 育儿', picture: 'bi-house-heart', description: '照顾家人，也留一些时间给自己', tags: ['陪伴', '家务', '工作', '运动', '休息'], example: '下午陪家人看书半小时' },
  { id: 'life', name: '日常生活', picture: 'bi-cup-hot', description: '从日常小事开始，慢慢看清时间', tags: ['工作', '学习', '运动', '娱乐', '休息'], example: '晚饭后散步三十分钟' },
  { id: 'custom', name: '自己设置', picture: 'bi-sliders', description: '暂时没有合适的场景，按自己的习惯来', tags: [], example: FALLBACK_EXAMPLE },
]

export const defaultSceneTags: readonly string[] = ['工作', '学习', '运动', '娱乐', '开发']

/** The selection after pressing one scene's card: "custom" stands alone, and at most two are kept. */
export function toggleUsageScene(selected: readonly string[], id: string): string[] {
  if (selected.includes(id)) return selected.filter((s) => s !== id)
  if (id === 'custom') return ['custom']
  const others = selected.filter((s) => s !== 'custom')
  if (others.length >= MAX_SCENES) return [...selected]
  return [...others, id]
}

export interface PreviewTag {
  name: string
  existing: boolean
}

/** The selected scenes' tags in scene order, once each, and the first selected scene's example. */
export function previewSceneTags(selected: readonly string[], userTags: readonly string[]): { tags: PreviewTag[]; example: string } {
  const chosen = usageScenes.filter((s) => selected.includes(s.id))
  const names = [...new Set(chosen.flatMap((s) => s.tags))]
  const first = usageScenes.find((s) => s.id === selected[0])
  return {
    tags: names.map((name) => ({ name, existing: userTags.includes(name) })),
    example: first?.example ?? FALLBACK_EXAMPLE,
  }
}

/** The stored scenes of a profile that are still known, for preselection. */
export function storedScenes(profile: SceneProfile | null | undefined): string[] {
  const ids = new Set<string>(usageScenes.map((s) => s.id))
  const scenes = profile?.current?.scenes
  return Array.isArray(scenes) ? scenes.filter((s): s is string => typeof s === 'string' && ids.has(s)).slice(0, MAX_SCENES) : []
}
