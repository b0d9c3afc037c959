#pragma once

#include <basekit/Data.h>

// A child is made when it is first asked for. What is written to it is read back after a restart.
DECLARE_UUID(IDataTreeNode, "F1C63B85-0D49-4E27-BA76-95D2C8E4017A");
struct IDataTreeNode : IUnknown
{
    STDMETHOD(GetChildByNumber)(DWORD dwNumber, IZKData** ppChild) = 0;
    STDMETHOD(GetChildByName)(LPCWSTR pszName, IZKData** ppChild) = 0;

    // Cheap when nothing has changed.
    STDMETHOD(Flush)(BOOL bAtOnce) = 0;
};

DECLARE_UUID(IDataTreeService, "253DF367-686F-4E92-845D-407C1FD70689");
struct IDataTreeService : IUnknown
{
    STDMETHOD(OpenNode)(LPCWSTR pszPluginId, LPCWSTR pszName, IDataTreeNode** ppNode) = 0;
};

// A node of the user's configuration. Reading an absent key answers S_FALSE and leaves the output alone.
DECLARE_UUID(IConfigNode, "58E0A7D2-B6C3-4195-8D2F-7A3491C5EB06");
struct IConfigNode : IZKData
{
    STDMETHOD(GetChildNode)(LPCWSTR pszName, IConfigNode** ppNode) = 0;
    STDMETHOD(CreateChildNode)(LPCWSTR pszName, IConfigNode** ppNode) = 0;
};

DECLARE_UUID(IUserConfigStore, "36E6FF01-0B47-460C-83F8-D7FE4628D3EE");
struct IUserConfigStore : IUnknown
{
    STDMETHOD(OpenConfigNode)(LPCWSTR pszName, DWORD dwScope, DWORD dwFlags, IConfigNode** ppNode) = 0;
};
