// The fourteen focus scenes the dialog can draw behind a session. Every scene is open to every user.

export type SceneTone = 'light' | 'dark' | 'auto'

export interface FocusScene {
  id: string
  label: string
  tone: SceneTone
  /** A colour, or for paper the theme's home accent. */
  accent: string
  /** A CSS gradient that sketches the scene in the picker. */
  preview: string
  quote: string
}

export const PAPER_ACCENT = 'var(--bv-liquid-home-accent, #5b5bd6)'

export const focusSceneList: readonly FocusScene[] = [
  { id: 'paper', label: '流光', tone: 'auto', accent: PAPER_ACCENT, quote: '一次只做一件事。',
    preview: 'linear-gradient(135deg, #f4f1fb, #e6e4f7 45%, #f6ecf3)' },
  { id: 'mist', label: '晨雾', tone: 'light', accent: '#3f7f8f', quote: '慢一点，也是在往前走。',
    preview: 'linear-gradient(180deg, #e9f0f1, #cfdfe0 55%, #9fb9bb)' },
  { id: 'sakura', label: '樱花', tone: 'light', accent: '#c45a7c', quote: '花开有时，专注当下。',
    preview: 'linear-gradient(160deg, #fde9ef, #f7cfdc 60%, #eab3c6)' },
  { id: 'dune', label: '沙丘', tone: 'light', accent: '#b5652e', quote: '风会停，路会清楚。',
    preview: 'linear-gradient(180deg, #f8e6cc, #efc897 55%, #d99a5e)' },
  { id: 'default', label: '静谧', tone: 'dark', accent: '#b4b8ff', quote: '安静下来，时间会变长。',
    preview: 'linear-gradient(180deg, #0e1030, #1d1f4a 60%, #2b2561)' },
  { id: 'ocean', label: '星海', tone: 'dark', accent: '#9fd3ff', quote: '抬头是星，低头是路。',
    preview: 'linear-gradient(180deg, #050b24, #0b2150 55%, #0f3a6b)' },
  { id: 'deep', label: '深海', tone: 'dark', accent: '#8fe0f0', quote: '沉下去，才能看清。',
    preview: 'linear-gradient(180deg, #0a3a4f, #06263a 50%, #021019)' },
  { id: 'aurora', label: '极光', tone: 'dark', accent: '#9ff0c8', quote: '光在远处，也在路上。',
    preview: 'linear-gradient(170deg, #04101c, #0b3b3a 45%, #1b6a55 60%, #071421)' },
  { id: 'forest', label: '森林', tone: 'dark', accent: '#9be0b0', quote: '像树一样，安静地长。',
    preview: 'linear-gradient(180deg, #1f3a35, #122822 55%, #07140f)' },
  { id: 'golden', label: '金时', tone: 'dark', accent: '#ffd28a', quote: '把这一段光，留给重要的事。',
    preview: 'linear-gradient(180deg, #3a2046, #a9503f 55%, #f0a35a)' },
  { id: 'rose', label: '玫瑰', tone: 'dark', accent: '#ffb3c8', quote: '温柔地，坚持下去。',
    preview: 'linear-gradient(160deg, #2a0b17, #5a1630 55%, #8a2a4a)' },
  { id: 'cyberpunk', label: '赛博', tone: 'dark', accent: '#ff8fd6', quote: '信号已连接，开始专注。',
    preview: 'linear-gradient(180deg, #160b33, #3a1366 50%, #ff5fb7 62%, #1a0b35 64%)' },
  { id: 'dusk', label: '暮光', tone: 'dark', accent: '#ffd2a1', quote: '今天的努力，都算数。',
    preview: 'linear-gradient(180deg, #2b2a55, #7b4a6e 50%, #e59a78)' },
  { id: 'rain', label: '雨夜', tone: 'dark', accent: '#ffcf8a', quote: '窗外下雨，屋里专注。',
    preview: 'linear-gradient(180deg, #0b1220, #141e30 60%, #2a2a36)' },
]

export const DEFAULT_SCENE_ID = 'paper'

export const isFocusSceneId = (id: unknown): id is string => focusSceneList.some((s) => s.id === id)

/** The scene, or paper for an id no scene has. */
export function focusSceneOf(id: string | null | undefined): FocusScene {
  return focusSceneList.find((s) => s.id === id) ?? focusSceneList[0]!
}

/** Whether the dialog draws this scene dark. */
export const sceneIsDark = (scene: FocusScene, interfaceDark: boolean) => (scene.tone === 'auto' ? interfaceDark : scene.tone === 'dark')
