// The role prompt: three numbered choices; a super admin is shown but never made here.

export const ROLE_CHOICES = [
  { role: 'user', label: '普通用户' },
  { role: 'admin', label: '管理员（可查看后台，不能修改）' },
  { role: 'readonly_admin', label: '只读管理员（可查看后台，不能修改）' },
] as const

export type RoleChoice = (typeof ROLE_CHOICES)[number]

export const INVALID_ROLE_TEXT = '请输入有效的编号（0、1 或 2）'

export function rolePromptText(name: string): string {
  return [
    `请选择用户 "${name}" 的新权限（输入编号）：`,
    ...ROLE_CHOICES.map((c, i) => `${i} - ${c.label}`),
    '',
    '注意：只有超级管理员（您）才能修改后台数据',
  ].join('\n')
}

/** Null for Cancel or an empty answer; 'invalid' for anything but one of the numbers offered. */
export function readRoleAnswer(answer: string | null): RoleChoice | 'invalid' | null {
  if (answer === null) return null
  const text = answer.trim()
  if (!text) return null
  return /^\d$/.test(text) ? (ROLE_CHOICES[Number(text)] ?? 'invalid') : 'invalid'
}
